#include "engine/ui/FreeSpot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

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

/// The tries of a sorted axis about `reach` or less from `own`, [first, last): a little more, so
/// that the float steps of the bounds leave none of them out.
std::pair<size_t, size_t> within(const std::vector<float>& axis, float own, float reach)
{
    const float wide = reach * 1.001f + 1;
    const auto first = std::lower_bound(axis.begin(), axis.end(), own - wide);
    const auto last = std::upper_bound(first, axis.end(), own + wide);
    return {size_t(first - axis.begin()), size_t(last - axis.begin())};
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
    if (xs.empty() || ys.empty())
        return std::nullopt;
    // A place exactly a gap beside a taken box is clear: the probe keeps a hair less than the gap.
    const float keep = std::max(0.0f, gap - 0.01f);
    const float probeWidth = size.width + 2 * keep, probeHeight = size.height + 2 * keep;
    // Per X try, made when first asked: the lower edges of the taken boxes its probe meets along X,
    // in order, and the highest upper edge among each of them and those before it. A probe at Y
    // meets one of those whose lower edge lies below its top, if the highest of their upper edges
    // lies above its bottom.
    struct Column
    {
        bool made = false;
        std::vector<float> lows;
        std::vector<float> highest;
    };
    std::vector<Column> columns(xs.size());
    std::vector<const Rect*> meeting;
    const auto clear = [&](size_t xi, float y)
    {
        Column& column = columns[xi];
        if (!column.made)
        {
            column.made = true;
            const float minX = xs[xi] - keep, maxX = minX + probeWidth;
            meeting.clear();
            for (const Rect& r : taken)
                if (minX < r.maxX() && r.minX() < maxX)
                    meeting.push_back(&r);
            std::sort(meeting.begin(), meeting.end(), [](const Rect* a, const Rect* b) { return a->minY() < b->minY(); });
            for (const Rect* r : meeting)
            {
                column.lows.push_back(r->minY());
                column.highest.push_back(column.highest.empty() ? r->maxY() : std::max(column.highest.back(), r->maxY()));
            }
        }
        const float minY = y - keep, maxY = minY + probeHeight;
        const size_t below = size_t(std::lower_bound(column.lows.begin(), column.lows.end(), maxY) - column.lows.begin());
        return below == 0 || !(minY < column.highest[below - 1]);
    };
    // The places are tried nearest first, a tie by the order of the X tries, then of the Y tries:
    // the spot is the first clear one in that order. It is looked for in rings of growing reach:
    // the nearest clear place within the reach and beyond the last one is the spot (a farther
    // place lies beyond the reach, and each nearer one was not clear). In each X try's column the
    // ring is two runs of Y tries, found with a margin; the distance itself decides at their ends.
    struct Try
    {
        float distance;
        size_t x;
        size_t y;
        bool before(const Try& o) const
        {
            if (distance != o.distance)
                return distance < o.distance;
            return x != o.x ? x < o.x : y < o.y;
        }
    };
    constexpr double kRounding = 1e-6; // far more than the distance's own rounding
    const float ownX = at.minX(), ownY = at.minY();
    const float farX = std::max(std::fabs(xs.front() - ownX), std::fabs(xs.back() - ownX));
    const float farY = std::max(std::fabs(ys.front() - ownY), std::fabs(ys.back() - ownY));
    const auto ysFrom = [&](float v) { return size_t(std::lower_bound(ys.begin(), ys.end(), v) - ys.begin()); };
    const auto ysPast = [&](float v) { return size_t(std::upper_bound(ys.begin(), ys.end(), v) - ys.begin()); };
    float inner = -1; // the reach whose places were all tried
    for (float reach = std::max(1.0f, gap);; reach *= 1.25f)
    {
        const bool all = !(reach < farX) && !(reach < farY);
        if (all)
            reach = std::numeric_limits<float>::infinity();
        std::optional<Try> best;
        const auto tryRun = [&](size_t i, float dx, size_t from, size_t to)
        {
            // A clear place within the last reach would have been the spot: each is beyond it.
            for (size_t j = from; j < to; ++j)
                if (clear(i, ys[j]))
                {
                    const Try t{std::hypot(dx, ys[j] - ownY), i, j};
                    if (t.distance <= reach && (!best || t.before(*best)))
                        best = t;
                }
        };
        const auto [x0, x1] = within(xs, ownX, reach);
        for (size_t i = x0; i < x1; ++i)
        {
            const float dx = xs[i] - ownX;
            const double across = double(dx) * double(dx);
            // Half the column's height within the reach, a little more; within the last reach, less.
            const double outer = double(reach) * double(reach) * (1 + kRounding) - across;
            const float up = all ? std::numeric_limits<float>::infinity()
                                 : float(std::sqrt(std::max(0.0, outer))) * 1.001f + 1;
            const double in = inner < 0 ? -1 : double(inner) * double(inner) * (1 - kRounding) - across;
            const float down = in > 0 ? float(std::sqrt(in)) * 0.999f - 1 : -1;
            const size_t from = ysFrom(ownY - up), to = ysPast(ownY + up);
            if (down <= 0)
                tryRun(i, dx, from, to);
            else
            {
                tryRun(i, dx, from, std::max(from, ysPast(ownY - down)));
                tryRun(i, dx, std::min(to, ysFrom(ownY + down)), to);
            }
        }
        if (best)
            return Vec2{xs[best->x], ys[best->y]};
        if (all)
            return std::nullopt;
        inner = reach;
    }
}

} // namespace eng::ui
