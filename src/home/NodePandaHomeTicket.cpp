/*
 * Creates the level's panda home ticket counter, which its constructor sets up.
 */
#include "src/home/NodePandaHomeTicket.h"

NodePandaHomeTicket* NodePandaHomeTicket::create()
{
    return eng::makeObject<NodePandaHomeTicket>();
}
