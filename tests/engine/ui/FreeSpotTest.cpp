// The nearest free spot a moved placeholder takes: clear of what is taken by a gap, inside the
// room, along the axes it may move on, and none when the room is full.

#include "engine/ui/FreeSpot.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{

using namespace eng;
using namespace eng::ui;

TEST(FreeSpot, TakesTheNearestPlaceClearOfWhatIsTakenAlongItsAxes)
{
    const Rect room{0, 0, 400, 300};
    const Rect at{100, 100, 50, 50};
    const Rect text{60, 105, 60, 30}; // over the box's left part, below its middle
    const Rect wall{160, 0, 20, 300}; // right of it, floor to ceiling
    struct Case
    {
        const char* what;
        std::vector<Rect> taken;
        FreeAxes axes;
        std::optional<Vec2> spot;
    };
    const std::vector<Case> cases{
        {"nothing in the way stays", {wall}, FreeAxes::Both, Vec2{100, 100}},
        {"the nearest side of the text", {text, wall}, FreeAxes::Both, Vec2{100, 145}},
        {"along X only, past the wall", {text, wall}, FreeAxes::X, Vec2{190, 100}},
        {"along Y only", {text, wall}, FreeAxes::Y, Vec2{100, 145}},
        {"a full row has no place along X", {Rect{0, 90, 400, 80}}, FreeAxes::X, std::nullopt},
        {"a full room has none", {room}, FreeAxes::Both, std::nullopt},
    };
    for (const Case& c : cases)
    {
        const std::optional<Vec2> spot = nearestFreeSpot(at, room, c.taken, 10, c.axes);
        ASSERT_EQ(spot.has_value(), c.spot.has_value()) << c.what;
        if (spot)
        {
            EXPECT_FLOAT_EQ(spot->x, c.spot->x) << c.what;
            EXPECT_FLOAT_EQ(spot->y, c.spot->y) << c.what;
        }
    }
}

} // namespace
