#pragma once
// The dice journey's lightning, shared by the building screen and the final building on the board:
// bolts that jump from the die to a progress bar one after another, the bar's bump as each lands
// and the flash after the last.

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

#include <functional>

namespace asia_journey
{

/// Flies `bolts` bolts on layer (z 50) from source to target (layer space), jumping `height`
/// points, at most 0.2 s apart; land(i) runs as bolt i lands, before the bolt goes.
void flyBolts(eng::Node* layer, eng::Vec2 source, eng::Vec2 target, int bolts, float height,
              std::function<void(int)> land);
/// The progress bar's bump as a bolt lands.
void bumpBar(eng::Node* bar);
/// The flash after the last bolt: shown, grown from half size to double while it fades, hidden.
void flashOut(eng::Node* flash);

} // namespace asia_journey
