#include "engine/ui/FreeSpot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

namespace eng::ui
{
namespace
{

/// The tries of one axis on one side of the box's own coordinate (from it up, or below it), each
/// once, taken in order away from it as they are asked for: a heap until then, as the search
/// mostly ends near the box.
class Side
{
public:
    void clear(bool up)
    {
        up_ = up;
        heap_.clear();
        order_.clear();
    }
    void add(float v) { heap_.push_back(v); }
    void ready()
    {
        if (up_)
            std::make_heap(heap_.begin(), heap_.end(), std::greater<float>());
        else
            std::make_heap(heap_.begin(), heap_.end(), std::less<float>());
    }
    bool empty() const { return heap_.empty() && order_.empty(); }
    /// Whether there is an i-th try away from the own coordinate (the first is the 0th).
    bool has(size_t i)
    {
        while (order_.size() <= i && !heap_.empty())
        {
            if (up_)
                std::pop_heap(heap_.begin(), heap_.end(), std::greater<float>());
            else
                std::pop_heap(heap_.begin(), heap_.end(), std::less<float>());
            const float v = heap_.back();
            heap_.pop_back();
            if (order_.empty() || v != order_.back())
                order_.push_back(v);
        }
        return i < order_.size();
    }
    float operator[](size_t i) const { return order_[i]; }

private:
    bool up_ = true;
    std::vector<float> heap_;
    std::vector<float> order_;
};

/// The coordinates tried along one axis, split at the box's own: the box's own, a gap past either
/// side of each taken box, and the room's two edges; only those that keep the box inside the room.
void tries(float own, float size, float roomMin, float roomMax, const std::vector<Rect>& taken, float gap, bool x,
           Side& below, Side& up)
{
    below.clear(false);
    up.clear(true);
    // A hundredth of a point short of the edges is still inside: float steps of the sums below.
    constexpr float kSlack = 0.01f;
    const auto add = [&](float v)
    {
        if (!(v < roomMin - kSlack || v + size > roomMax + kSlack))
            (v < own ? below : up).add(v);
    };
    add(own);
    add(roomMin);
    add(roomMax - size);
    for (const Rect& r : taken)
    {
        add((x ? r.maxX() : r.maxY()) + gap);
        add((x ? r.minX() : r.minY()) - gap - size);
    }
    below.ready();
    up.ready();
}

/// A place tried: its X and Y tries, the square of its distance from the box's own origin (as
/// std::hypot reckons the distance: no place farther has a smaller square), its column (the X
/// try's) and its row: from the own Y up the row-th Y try, below it the (-1 - row)-th.
struct Place
{
    double square;
    float x;
    float y;
    uint32_t column;
    int32_t row;
    /// The order the places are taken in: by square (then X, then Y, the same on every run).
    bool before(const Place& o) const
    {
        if (square != o.square)
            return square < o.square;
        return x != o.x ? x < o.x : y < o.y;
    }
};

/// Per X try taken up.
struct Column
{
    float x;
    // The taken boxes its probe meets along X: [start, start + count) of Search::lows/highest.
    uint32_t start;
    uint32_t count;
    bool made;
    // The next row from the own Y up, and below it; the rows below whose probes' tops lie above
    // `bar` are known to meet a taken box.
    int32_t upNext;
    int32_t downNext;
    float bar;
};

/// What the search keeps from one call to the next, so that it allocates nothing once grown.
struct Search
{
    Side left, right, down, up;
    std::vector<Column> columns;
    std::vector<std::pair<float, float>> meeting;
    std::vector<float> lows, highest;
    std::vector<Place> heap;
};

/// The heap's order: its front is the place taken first.
bool later(const Place& a, const Place& b)
{
    return b.before(a);
}

} // namespace

std::optional<Vec2> nearestFreeSpot(const Rect& at, const Rect& room, const std::vector<Rect>& taken, float gap,
                                    FreeAxes axes)
{
    thread_local Search s;
    const Size size = at.size;
    const float ownX = at.minX(), ownY = at.minY();
    if (axes == FreeAxes::Y)
    {
        s.left.clear(false);
        s.right.clear(true);
        s.right.add(ownX);
        s.left.ready();
        s.right.ready();
    }
    else
        tries(ownX, size.width, room.minX(), room.maxX(), taken, gap, true, s.left, s.right);
    if (axes == FreeAxes::X)
    {
        s.down.clear(false);
        s.up.clear(true);
        s.up.add(ownY);
        s.down.ready();
        s.up.ready();
    }
    else
        tries(ownY, size.height, room.minY(), room.maxY(), taken, gap, false, s.down, s.up);
    if ((s.left.empty() && s.right.empty()) || (s.down.empty() && s.up.empty()))
        return std::nullopt;

    // A probe keeps a hair less than the gap: a place exactly a gap beside a taken box is clear.
    const float keep = std::max(0.0f, gap - 0.01f);
    const float probeWidth = size.width + 2 * keep, probeHeight = size.height + 2 * keep;
    s.columns.clear();
    s.lows.clear();
    s.highest.clear();
    s.heap.clear();
    const auto yOf = [&](int32_t row) { return row >= 0 ? s.up[size_t(row)] : s.down[size_t(-1 - row)]; };
    const auto square = [](float d) { return double(d) * double(d); };
    const auto place = [&](uint32_t c, int32_t row)
    {
        const float y = yOf(row);
        return Place{square(s.columns[c].x - ownX) + square(y - ownY), s.columns[c].x, y, c, row};
    };
    const auto push = [&](const Place& p)
    {
        s.heap.push_back(p);
        std::push_heap(s.heap.begin(), s.heap.end(), later);
    };
    const auto pushAbove = [&](uint32_t c)
    {
        if (s.up.has(size_t(s.columns[c].upNext)))
            push(place(c, s.columns[c].upNext));
    };
    // The next place below the own Y, but those whose probes are known to meet a taken box.
    const auto pushBelow = [&](uint32_t c)
    {
        Column& column = s.columns[c];
        int32_t i = column.downNext;
        while (s.down.has(size_t(i)) && (s.down[size_t(i)] - keep) + probeHeight > column.bar)
            ++i;
        column.downNext = i;
        if (s.down.has(size_t(i)))
            push(place(c, -1 - i));
    };

    // A column's taken boxes, by their lower edges, with the highest upper edge among each and
    // those before it. A probe at Y meets one of those whose lower edge lies below its top if the
    // highest of their upper edges lies above its bottom. Gives how many lower edges lie below its
    // top when it meets one, else none.
    const auto meets = [&](uint32_t c, float y) -> std::optional<uint32_t>
    {
        Column& column = s.columns[c];
        if (!column.made)
        {
            column.made = true;
            const float minX = column.x - keep, maxX = minX + probeWidth;
            s.meeting.clear();
            for (const Rect& r : taken)
                if (minX < r.maxX() && r.minX() < maxX)
                    s.meeting.emplace_back(r.minY(), r.maxY());
            std::sort(s.meeting.begin(), s.meeting.end(),
                      [](const std::pair<float, float>& a, const std::pair<float, float>& b) { return a.first < b.first; });
            column.start = uint32_t(s.lows.size());
            column.count = uint32_t(s.meeting.size());
            for (const auto& [low, high] : s.meeting)
            {
                s.highest.push_back(s.lows.size() == column.start ? high : std::max(s.highest.back(), high));
                s.lows.push_back(low);
            }
        }
        const float* lows = s.lows.data() + column.start;
        const float minY = y - keep, maxY = minY + probeHeight;
        const auto below = uint32_t(std::lower_bound(lows, lows + column.count, maxY) - lows);
        if (below == 0 || !(minY < s.highest[column.start + below - 1]))
            return std::nullopt;
        return below;
    };
    // The place after p in its column. When p's probe meets a taken box, the rows whose probes
    // meet it too are passed over: above p, those whose bottom lies below the highest upper edge it
    // meets; below p, those whose top lies above the lowest lower edge of a box it meets.
    const auto advance = [&](const Place& p, std::optional<uint32_t> met)
    {
        Column& column = s.columns[p.column];
        if (p.row >= 0)
        {
            int32_t row = p.row + 1;
            if (met)
            {
                const float over = s.highest[column.start + *met - 1];
                while (s.up.has(size_t(row)) && s.up[size_t(row)] - keep < over)
                    ++row;
            }
            column.upNext = row;
            pushAbove(p.column);
            return;
        }
        if (met)
        {
            // The first box of the column (lowest) whose upper edge lies above the probe's bottom.
            const float* highest = s.highest.data() + column.start;
            const auto first = size_t(std::upper_bound(highest, highest + *met, p.y - keep) - highest);
            column.bar = std::min(column.bar, s.lows[column.start + first]);
        }
        column.downNext = -p.row;
        pushBelow(p.column);
    };

    // The places are taken in Place::before order from a heap that holds, of each X try taken up
    // so far, its first place not taken from the own Y up and below it: along either way the
    // square grows or stays, so the heap's front is the first of those X tries' places not taken.
    // No place of an X try has a square less than that of its distance along X: the X tries are
    // taken up from the own X outwards until the next one's is greater than the front's.
    size_t leftNext = 0, rightNext = 0;
    constexpr double kFar = std::numeric_limits<double>::infinity();
    const auto next = [&]() -> std::optional<Place>
    {
        while (true)
        {
            const double l = s.left.has(leftNext) ? square(s.left[leftNext] - ownX) : kFar;
            const double r = s.right.has(rightNext) ? square(s.right[rightNext] - ownX) : kFar;
            const double across = std::min(l, r);
            if (across == kFar || (!s.heap.empty() && across > s.heap.front().square))
                break;
            const float x = l <= r ? s.left[leftNext++] : s.right[rightNext++];
            s.columns.push_back(Column{x, 0, 0, false, 0, 0, std::numeric_limits<float>::infinity()});
            const auto c = uint32_t(s.columns.size() - 1);
            pushBelow(c);
            pushAbove(c);
        }
        if (s.heap.empty())
            return std::nullopt;
        std::pop_heap(s.heap.begin(), s.heap.end(), later);
        const Place p = s.heap.back();
        s.heap.pop_back();
        return p;
    };

    // The spot is the first clear place in the order of distances (std::hypot), a tie by X, then
    // by Y. A place of a greater square lies as far or farther: past the first clear place, only
    // the places as far as it are looked at (up to the square of the first farther one, for the
    // squares' own rounding).
    std::optional<Place> p;
    std::optional<uint32_t> met;
    while ((p = next()) && (met = meets(p->column, p->y)))
        advance(*p, met);
    if (!p)
        return std::nullopt;
    const auto distance = [&](const Place& q) { return std::hypot(q.x - ownX, q.y - ownY); };
    Place best = *p;
    float nearest = distance(best);
    double farther = kFar;
    advance(best, std::nullopt);
    while (const std::optional<Place> q = next())
    {
        if (q->square > farther)
            break;
        const float d = distance(*q);
        if (d > nearest)
        {
            farther = std::min(farther, q->square);
            advance(*q, std::nullopt);
            continue;
        }
        const std::optional<uint32_t> qMet = meets(q->column, q->y);
        if (!qMet && (d < nearest || q->x < best.x || (q->x == best.x && q->y < best.y)))
        {
            best = *q;
            nearest = d;
        }
        advance(*q, qMet);
    }
    return Vec2{best.x, best.y};
}

} // namespace eng::ui
