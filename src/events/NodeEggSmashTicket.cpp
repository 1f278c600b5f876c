#include "src/events/NodeEggSmashTicket.h"

NodeEggSmashTicket* NodeEggSmashTicket::create()
{
    return eng::makeObject<NodeEggSmashTicket>();
}
