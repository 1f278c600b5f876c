/*
 * Times a ticket's flight by horizontal distance alone: 640 points take 0.75 s.
 */
#include "src/runner/NodeMonkeyRunTicket.h"

#include <cmath>

NodeMonkeyRunTicket* NodeMonkeyRunTicket::create()
{
    return eng::makeObject<NodeMonkeyRunTicket>();
}

float NodeMonkeyRunTicket::flightSeconds(eng::Vec2 start, eng::Vec2 end) const
{
    return std::abs(end.x - start.x) / 1280.0f * 1.5f;
}
