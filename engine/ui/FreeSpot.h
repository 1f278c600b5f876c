#pragma once
// Where a box can go that lies over something it must not: the nearest place clear of what is
// taken. The auto layout moves a settled placeholder there once when a text grew under it
// (engine/ui/AutoLayout.cpp).

#include "engine/base/Math.h"

#include <optional>
#include <vector>

namespace eng::ui
{

/// Which axes a box may move along.
enum class FreeAxes
{
    X,
    Y,
    Both,
};

/// The origin nearest to `at`'s for a box of its size inside `room`, at least `gap` clear of every
/// box of `taken`, moving only along `axes`; none when no such place exists. The places tried
/// are `at`'s own and those that stand a gap beside a taken box or against the room's edge.
std::optional<Vec2> nearestFreeSpot(const Rect& at, const Rect& room, const std::vector<Rect>& taken, float gap,
                                    FreeAxes axes);

} // namespace eng::ui
