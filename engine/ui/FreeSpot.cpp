#include "engine/ui/FreeSpot.h"

#include <algorithm>
#include <cmath>

namespace eng::ui
{
namespace
{

/// The coordinates tried along one axis: the box's own, a gap past either side of each taken box,
/// and the room's two edges; only those that keep the box inside the room.
std::vector<float> tries(float own, float size, float roomMin, float roomMax, const std::vector<Rect>& taken, float gap,
                         bool x)
{
    std::vector<float> out{own, roomMin, roomMax - size};
    for (const Rect& r : taken)
    {
        out.push_back((x ? r.maxX() : r.maxY()) + gap);
        out.push_back((x ? r.minX() : r.minY()) - gap - size);
    }
    // A hundredth of a point short of the edges is still inside: float steps of the sums above.
    constexpr float kSlack = 0.01f;
    std::erase_if(out, [&](float v) { return v < roomMin - kSlack || v + size > roomMax + kSlack; });
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace

std::optional<Vec2> nearestFreeSpot(const Rect& at, const Rect& room, const std::vector<Rect>& taken, float gap,
                                    FreeAxes axes)
{
    const Size size = at.size;
    const std::vector<float> xs = axes == FreeAxes::Y
                                      ? std::vector<float>{at.minX()}
                                      : tries(at.minX(), size.width, room.minX(), room.maxX(), taken, gap, true);
    const std::vector<float> ys = axes == FreeAxes::X
                                      ? std::vector<float>{at.minY()}
                                      : tries(at.minY(), size.height, room.minY(), room.maxY(), taken, gap, false);
    struct Try
    {
        float distance;
        Vec2 origin;
    };
    std::vector<Try> order;
    order.reserve(xs.size() * ys.size());
    for (float x : xs)
        for (float y : ys)
            order.push_back({std::hypot(x - at.minX(), y - at.minY()), {x, y}});
    std::stable_sort(order.begin(), order.end(), [](const Try& a, const Try& b) { return a.distance < b.distance; });
    // A place exactly a gap beside a taken box is clear: the probe keeps a hair less than the gap.
    const float keep = std::max(0.0f, gap - 0.01f);
    for (const Try& t : order)
    {
        const Rect probe{t.origin.x - keep, t.origin.y - keep, size.width + 2 * keep, size.height + 2 * keep};
        const bool clear = std::none_of(taken.begin(), taken.end(),
                                        [&](const Rect& r) {
                                            return probe.minX() < r.maxX() && r.minX() < probe.maxX() &&
                                                   probe.minY() < r.maxY() && r.minY() < probe.maxY();
                                        });
        if (clear)
            return t.origin;
    }
    return std::nullopt;
}

} // namespace eng::ui
