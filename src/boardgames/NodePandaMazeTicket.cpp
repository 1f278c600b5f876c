/*
 * Makes the counter; its constructor hands all settings to the base.
 */
#include "src/boardgames/NodePandaMazeTicket.h"

NodePandaMazeTicket* NodePandaMazeTicket::create()
{
    return eng::makeObject<NodePandaMazeTicket>();
}
