/*
 * Creates the counter through makeObject; its settings sit in the constructor.
 */
#include "src/events/NodeJollySantaTicket.h"

NodeJollySantaTicket* NodeJollySantaTicket::create()
{
    return eng::makeObject<NodeJollySantaTicket>();
}
