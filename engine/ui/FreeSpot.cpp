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
/// and the room's two edges; only those that keep the box inside the room. Not in order (sorted).
std::vector<float> tries(float own, float size, float roomMin, float roomMax, const std::vector<Rect>& taken, float gap,
                         bool x)
{
    std::vector<float> out;
    out.reserve(3 + 2 * taken.size());
    out.insert(out.end(), {own, roomMin, roomMax - size});
    for (const Rect& r : taken)
    {
        out.push_back((x ? r.maxX() : r.maxY()) + gap);
        out.push_back((x ? r.minX() : r.minY()) - gap - size);
    }
    // A hundredth of a point short of the edges is still inside: float steps of the sums above.
    constexpr float kSlack = 0.01f;
    std::erase_if(out, [&](float v) { return v < roomMin - kSlack || v + size > roomMax + kSlack; });
    return out;
}

/// The tries in order, each once.
std::vector<float> sorted(std::vector<float> tries)
{
    std::sort(tries.begin(), tries.end());
    tries.erase(std::unique(tries.begin(), tries.end()), tries.end());
    return tries;
}

/// How far the farthest try lies from the box's own coordinate.
float farthest(const std::vector<float>& tries, float own)
{
    float far = 0;
    for (float v : tries)
        far = std::max(far, std::fabs(v - own));
    return far;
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

/// A ring search's end: the spot, none, or (with a cap) nothing decided within the cap.
struct Ring
{
    bool decided = true;
    std::optional<Vec2> spot;
};

/// A probe keeps a hair less than the gap: a place exactly a gap beside a taken box is clear.
float probeKeep(float gap)
{
    return std::max(0.0f, gap - 0.01f);
}

/// The search of nearestFreeSpot over the sorted tries `xs` and `ys` and the taken boxes, `farX`
/// and `farY` those of all the tries. With a finite `cap`, it gives up before a ring reaches
/// beyond it (no place farther than the cap from the box's own is looked at).
Ring ringSearch(const Rect& at, const std::vector<float>& xs, const std::vector<float>& ys,
                const std::vector<Rect>& taken, float gap, float farX, float farY, float cap)
{
    const Size size = at.size;
    const float keep = probeKeep(gap);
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
    const auto ysFrom = [&](float v) { return size_t(std::lower_bound(ys.begin(), ys.end(), v) - ys.begin()); };
    const auto ysPast = [&](float v) { return size_t(std::upper_bound(ys.begin(), ys.end(), v) - ys.begin()); };
    float inner = -1; // the reach whose places were all tried
    for (float reach = std::max(1.0f, gap);; reach *= 1.25f)
    {
        // A ring looks a little beyond its reach (within, and the runs' margins).
        if (reach * 1.002f + 1 > cap)
            return {false, std::nullopt};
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
            return {true, Vec2{xs[best->x], ys[best->y]}};
        if (all)
            return {true, std::nullopt};
        inner = reach;
    }
}

} // namespace

std::optional<Vec2> nearestFreeSpot(const Rect& at, const Rect& room, const std::vector<Rect>& taken, float gap,
                                    FreeAxes axes)
{
    const Size size = at.size;
    const float ownX = at.minX(), ownY = at.minY();
    const std::vector<float> allXs = axes == FreeAxes::Y
                                         ? std::vector<float>{ownX}
                                         : tries(ownX, size.width, room.minX(), room.maxX(), taken, gap, true);
    const std::vector<float> allYs = axes == FreeAxes::X
                                         ? std::vector<float>{ownY}
                                         : tries(ownY, size.height, room.minY(), room.maxY(), taken, gap, false);
    if (allXs.empty() || allYs.empty())
        return std::nullopt;
    const float farX = farthest(allXs, ownX), farY = farthest(allYs, ownY);
    // The spot mostly lies near the box: it is looked for first among the tries within `near` of
    // its own and the taken boxes a probe there can meet, which give the rings up to that reach
    // just what all of them give; only when none of those rings decides are all looked at.
    const float near = 2 * std::max(size.width, size.height) + 64;
    if (farX > near || farY > near)
    {
        const auto close = [&](const std::vector<float>& tries, float own)
        {
            std::vector<float> out;
            for (float v : tries)
                if (std::fabs(v - own) <= near)
                    out.push_back(v);
            return sorted(std::move(out));
        };
        const float keep = probeKeep(gap);
        const Rect probes{ownX - near - keep - 1, ownY - near - keep - 1, 2 * (near + keep + 1) + size.width,
                          2 * (near + keep + 1) + size.height};
        std::vector<Rect> meeting;
        for (const Rect& r : taken)
            if (probes.minX() < r.maxX() && r.minX() < probes.maxX() && probes.minY() < r.maxY() &&
                r.minY() < probes.maxY())
                meeting.push_back(r);
        const Ring ring = ringSearch(at, close(allXs, ownX), close(allYs, ownY), meeting, gap, farX, farY, near);
        if (ring.decided)
            return ring.spot;
    }
    return ringSearch(at, sorted(allXs), sorted(allYs), taken, gap, farX, farY,
                      std::numeric_limits<float>::infinity())
        .spot;
}

} // namespace eng::ui
