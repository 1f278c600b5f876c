/*
 * Creates the ticket counter through makeObject; the header's constructor configures it.
 */
#include "src/minigames/NodeMagicPairTicket.h"

NodeMagicPairTicket* NodeMagicPairTicket::create()
{
    return eng::makeObject<NodeMagicPairTicket>();
}
