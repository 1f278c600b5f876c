/*
 * Steps a bar linearly in a callback scheduled on the owner, which removes itself once the target
 * percent is reached.
 */
#pragma once
// Runs a progress bar from one percent to another over a time on its owner's schedule.

#include "engine/scene/Node.h"
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <memory>
#include <string>

inline void fillFarmBar(eng::Node* owner, eng::ui::ProgressBar* bar, float from, float to, float seconds)
{
    if (owner == nullptr || bar == nullptr)
        return;
    bar->setPercent(from);
    const std::string key = "farm_bar_fill";
    // One fixed key per owner, so a new fill replaces a running one.
    owner->unschedule(key);
    if (seconds <= 0 || from == to)
    {
        bar->setPercent(to);
        return;
    }
    auto elapsed = std::make_shared<float>(0.0f);
    owner->schedule(
        [owner, bar, from, to, seconds, elapsed, key](float dt)
        {
            *elapsed += dt;
            // From 20 to 80 over 2 seconds, 0.5 seconds in gives t 0.25 and percent 35.
            const float t = std::min(1.0f, *elapsed / seconds);
            bar->setPercent(from + (to - from) * t);
            if (t >= 1.0f)
                owner->unschedule(key);
        },
        0.0f, key);
}
