/*
 * Creates the counter through makeObject; its settings sit in the constructor.
 */
#include "src/events/NodeOpenBoxTicket.h"

NodeOpenBoxTicket* NodeOpenBoxTicket::create()
{
    return eng::makeObject<NodeOpenBoxTicket>();
}
