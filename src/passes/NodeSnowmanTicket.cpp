/*
 * Creates the ticket counter through the engine's object factory.
 */
#include "src/passes/NodeSnowmanTicket.h"

NodeSnowmanTicket* NodeSnowmanTicket::create()
{
    return eng::makeObject<NodeSnowmanTicket>();
}
