/*
 * Creates the level's decorate-home ticket counter, which its constructor sets up.
 */
#include "src/home/NodeDecorateHomeTicket.h"

NodeDecorateHomeTicket* NodeDecorateHomeTicket::create()
{
    return eng::makeObject<NodeDecorateHomeTicket>();
}
