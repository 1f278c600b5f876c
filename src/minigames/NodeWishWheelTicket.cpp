/*
 * Creates the ticket node through the engine's object factory, makeObject.
 */
#include "src/minigames/NodeWishWheelTicket.h"

NodeWishWheelTicket* NodeWishWheelTicket::create()
{
    return eng::makeObject<NodeWishWheelTicket>();
}
