/*
 * Plays the opening once, then starts the loop after 355 / 60, about 5.9 seconds.
 */
#include "src/events/LayerSpecialPack.h"

void LayerSpecialPack::playOpening()
{
    timeline()->play(0, 355, false);
    scheduleOnce([this](float) { timeline()->play(115, 355, true); }, 355.0f / 60.0f, "special_pack_loop");
}
