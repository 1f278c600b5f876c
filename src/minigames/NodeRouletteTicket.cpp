/*
 * Creates the roulette ticket node through makeObject.
 */
#include "src/minigames/NodeRouletteTicket.h"

NodeRouletteTicket* NodeRouletteTicket::create()
{
    return eng::makeObject<NodeRouletteTicket>();
}
