/*
 * Creates the counter through makeObject; its settings sit in the constructor.
 */
#include "src/events/NodeTreasureExpressTicket.h"

NodeTreasureExpressTicket* NodeTreasureExpressTicket::create()
{
    return eng::makeObject<NodeTreasureExpressTicket>();
}
