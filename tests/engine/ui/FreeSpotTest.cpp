// The nearest free spot a moved placeholder takes: clear of what is taken by a gap, inside the
// room, along the axes it may move on, and none when the room is full.

#include "engine/ui/FreeSpot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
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

/// The places as the rule states them: every try (the box's own, a gap past each side of each taken
/// box, the room's edges, inside the room) in X-major order, sorted by distance keeping that order
/// among equals, the first clear one.
std::optional<Vec2> nearestByTryingAll(const Rect& at, const Rect& room, const std::vector<Rect>& taken, float gap,
                                       FreeAxes axes)
{
    const auto axis = [&](bool x)
    {
        const float own = x ? at.minX() : at.minY(), size = x ? at.size.width : at.size.height;
        const float lo = x ? room.minX() : room.minY(), hi = x ? room.maxX() : room.maxY();
        std::vector<float> out{own, lo, hi - size};
        for (const Rect& r : taken)
        {
            out.push_back((x ? r.maxX() : r.maxY()) + gap);
            out.push_back((x ? r.minX() : r.minY()) - gap - size);
        }
        std::erase_if(out, [&](float v) { return v < lo - 0.01f || v + size > hi + 0.01f; });
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    };
    const std::vector<float> xs = axes == FreeAxes::Y ? std::vector<float>{at.minX()} : axis(true);
    const std::vector<float> ys = axes == FreeAxes::X ? std::vector<float>{at.minY()} : axis(false);
    std::vector<std::pair<float, Vec2>> order;
    for (float x : xs)
        for (float y : ys)
            order.push_back({std::hypot(x - at.minX(), y - at.minY()), {x, y}});
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const float keep = std::max(0.0f, gap - 0.01f);
    for (const auto& [distance, o] : order)
    {
        const Rect p{o.x - keep, o.y - keep, at.size.width + 2 * keep, at.size.height + 2 * keep};
        if (std::none_of(taken.begin(), taken.end(), [&](const Rect& r)
                         { return p.minX() < r.maxX() && r.minX() < p.maxX() && p.minY() < r.maxY() && r.minY() < p.maxY(); }))
            return o;
    }
    return std::nullopt;
}

// Crowded rooms on a whole-point grid, where many places stand equally far: the spot is the one the
// rule picks, ties and all, on every axis choice and gap.
TEST(FreeSpot, PicksWhatTryingEveryPlaceInOrderPicks)
{
    std::mt19937 random(61);
    const auto whole = [&](int lo, int hi) { return float(std::uniform_int_distribution<int>(lo, hi)(random)); };
    int moved = 0, none = 0;
    for (int round = 0; round < 400; ++round)
    {
        SCOPED_TRACE(round);
        const Rect room{whole(-50, 50), whole(-50, 50), whole(100, 600), whole(100, 400)};
        const Rect at{room.minX() + whole(0, 80), room.minY() + whole(0, 80), whole(5, 60), whole(5, 60)};
        std::vector<Rect> taken;
        const int count = int(whole(0, round % 4 == 0 ? 150 : 30));
        for (int i = 0; i < count; ++i)
            taken.push_back({room.minX() + whole(-20, int(room.size.width)), room.minY() + whole(-20, int(room.size.height)),
                             whole(1, 120), whole(1, 90)});
        const float gap = float(round % 3) * 2;
        for (FreeAxes axes : {FreeAxes::Both, FreeAxes::X, FreeAxes::Y})
        {
            const std::optional<Vec2> want = nearestByTryingAll(at, room, taken, gap, axes);
            const std::optional<Vec2> got = nearestFreeSpot(at, room, taken, gap, axes);
            ASSERT_EQ(got.has_value(), want.has_value()) << int(axes);
            if (!want)
            {
                ++none;
                continue;
            }
            EXPECT_EQ(got->x, want->x) << int(axes);
            EXPECT_EQ(got->y, want->y) << int(axes);
            moved += *want != at.origin ? 1 : 0;
        }
    }
    // The cases reach both ends: places far from the box, and rooms with none.
    EXPECT_GT(moved, 100);
    EXPECT_GT(none, 10);
}

// Where the distances of different places round alike (far from the origin, a hair apart along Y
// in a clear column far along X), at fractions of a point, and where tall and wide boxes cover
// runs of places: the spot is still the one the rule picks.
TEST(FreeSpot, PicksWhatTryingEveryPlaceInOrderPicksWhereDistancesRoundAlike)
{
    std::mt19937 random(7);
    const auto whole = [&](int lo, int hi) { return float(std::uniform_int_distribution<int>(lo, hi)(random)); };
    const auto any = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    int moved = 0;
    for (int round = 0; round < 600; ++round)
    {
        SCOPED_TRACE(round);
        Rect room, at;
        std::vector<Rect> taken;
        float gap = 0;
        switch (round % 4)
        {
        case 0: // far from the origin in a wide room
        {
            const float base = 20000 + whole(0, 5000);
            room = {base, base, 8000, 600};
            at = {base + 4000 + whole(-50, 50), base + 200 + whole(0, 100), whole(5, 40), whole(5, 40)};
            for (int i = int(whole(0, 60)); i > 0; --i)
                taken.push_back({at.minX() + any(-4000, 4000), at.minY() + any(-200, 200), any(1, 80), any(0.5f, 60)});
            gap = float(round % 3);
            break;
        }
        case 1: // fractions of a point
            room = {any(-50, 50), any(-50, 50), any(100, 600), any(100, 400)};
            at = {room.minX() + any(0, 80), room.minY() + any(0, 80), any(5, 60), any(5, 60)};
            for (int i = int(whole(0, 80)); i > 0; --i)
                taken.push_back({room.minX() + any(-20, room.size.width), room.minY() + any(-20, room.size.height),
                                 any(1, 120), any(1, 90)});
            gap = any(0, 4);
            break;
        case 2: // the only clear column millions of points along X; its places a hair apart along Y
            room = {0, 0, 4.0e6f, 100};
            at = {whole(0, 100), 50, 1, 1};
            gap = float(round % 2);
            taken.push_back({-10, -10, 3.9e6f, 120});
            for (int i = int(whole(1, 12)); i > 0; --i)
            {
                const float y = 50 + whole(-6, 6) * 0.001f;
                taken.push_back({whole(1000, 100000), y - gap - 5, 1, 5});
                taken.push_back({whole(1000, 100000), y + gap + 1, 1, 5});
            }
            break;
        default: // tall and wide boxes on whole points
            room = {whole(-50, 50), whole(-50, 50), whole(100, 600), whole(100, 400)};
            at = {room.minX() + whole(0, 200), room.minY() + whole(0, 200), whole(5, 60), whole(5, 60)};
            for (int i = int(whole(0, 120)); i > 0; --i)
                taken.push_back({room.minX() + whole(-20, int(room.size.width)), room.minY() + whole(-20, int(room.size.height)),
                                 whole(1, 30) * (i % 5 == 0 ? 8 : 1), whole(1, 30) * (i % 3 == 0 ? 8 : 1)});
            gap = float(round % 3) * 2;
            break;
        }
        for (FreeAxes axes : {FreeAxes::Both, FreeAxes::X, FreeAxes::Y})
        {
            const std::optional<Vec2> want = nearestByTryingAll(at, room, taken, gap, axes);
            const std::optional<Vec2> got = nearestFreeSpot(at, room, taken, gap, axes);
            ASSERT_EQ(got.has_value(), want.has_value()) << int(axes);
            if (!want)
                continue;
            EXPECT_EQ(got->x, want->x) << int(axes);
            EXPECT_EQ(got->y, want->y) << int(axes);
            moved += *want != at.origin ? 1 : 0;
        }
    }
    EXPECT_GT(moved, 200);
}

} // namespace
