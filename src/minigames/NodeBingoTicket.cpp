/*
 * Creates the bingo ticket node through the engine's makeObject.
 */
#include "src/minigames/NodeBingoTicket.h"

NodeBingoTicket* NodeBingoTicket::create()
{
    return eng::makeObject<NodeBingoTicket>();
}
