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
/// once, taken in order away from it as they are asked for. As the search mostly ends near the
/// box, they are put in order a reach at a time: those within the reach are taken out and sorted,
/// the reach doubles when they run out.
class Side
{
public:
    /// Room for `most` tries about `own`.
    void clear(bool up, float own, size_t most)
    {
        up_ = up;
        own_ = own;
        reach_ = kFirstReach / 2;
        values_.resize(most);
        count_ = 0;
        order_.clear();
    }
    /// Adds v when `keeps`: written either way, as which side a try falls on is hard to foretell.
    void add(float v, bool keeps)
    {
        values_[count_] = v;
        count_ += keeps ? 1 : 0;
    }
    bool empty() const { return count_ == 0 && order_.empty(); }
    /// Whether there is an i-th try away from the own coordinate (the first is the 0th).
    bool has(size_t i)
    {
        while (order_.size() <= i && count_ > 0)
            widen();
        return i < order_.size();
    }
    float operator[](size_t i) const { return order_[i]; }

private:
    static constexpr float kFirstReach = 16;

    /// The tries within the doubled reach, in order after those taken before (all nearer).
    void widen()
    {
        reach_ *= 2;
        taken_.resize(count_);
        size_t in = 0, out = 0;
        for (size_t i = 0; i < count_; ++i)
        {
            const float v = values_[i];
            const bool within = (up_ ? v - own_ : own_ - v) <= reach_;
            taken_[in] = v;
            values_[out] = v;
            in += within ? 1 : 0;
            out += within ? 0 : 1;
        }
        count_ = out;
        if (up_)
            std::sort(taken_.begin(), taken_.begin() + ptrdiff_t(in));
        else
            std::sort(taken_.begin(), taken_.begin() + ptrdiff_t(in), std::greater<float>());
        for (size_t i = 0; i < in; ++i)
            if (order_.empty() || taken_[i] != order_.back())
                order_.push_back(taken_[i]);
    }

    bool up_ = true;
    float own_ = 0;
    float reach_ = 0;
    std::vector<float> values_; // [0, count_) not taken yet, each farther than the reach
    size_t count_ = 0;
    std::vector<float> taken_;
    std::vector<float> order_;
};

/// The coordinates tried along one axis, split at the box's own: the box's own, a gap past either
/// side of each taken box, and the room's two edges; only those that keep the box inside the room.
/// Along an axis the box does not move on, only its own.
void tries(bool moves, float own, float size, float roomMin, float roomMax, const std::vector<Rect>& taken, float gap,
           bool x, Side& below, Side& up)
{
    if (!moves)
    {
        below.clear(false, own, 0);
        up.clear(true, own, 1);
        up.add(own, true);
        return;
    }
    const size_t most = 3 + 2 * taken.size();
    below.clear(false, own, most);
    up.clear(true, own, most);
    // A hundredth of a point short of the edges is still inside: float steps of the sums below.
    constexpr float kSlack = 0.01f;
    const float low = roomMin - kSlack, high = roomMax + kSlack;
    const auto add = [&](float v)
    {
        const bool inside = !(v < low) & !(v + size > high);
        below.add(v, inside & (v < own));
        up.add(v, inside & !(v < own));
    };
    add(own);
    add(roomMin);
    add(roomMax - size);
    for (const Rect& r : taken)
    {
        add((x ? r.maxX() : r.maxY()) + gap);
        add((x ? r.minX() : r.minY()) - gap - size);
    }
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
    tries(axes != FreeAxes::Y, ownX, size.width, room.minX(), room.maxX(), taken, gap, true, s.left, s.right);
    tries(axes != FreeAxes::X, ownY, size.height, room.minY(), room.maxY(), taken, gap, false, s.down, s.up);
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
            // Written for every box, kept for those met (as for the tries).
            s.meeting.resize(taken.size());
            size_t count = 0;
            for (const Rect& r : taken)
            {
                s.meeting[count] = {r.minY(), r.maxY()};
                count += size_t(minX < r.maxX()) & size_t(r.minX() < maxX);
            }
            s.meeting.resize(count);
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
