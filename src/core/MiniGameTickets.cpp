#include "src/core/MiniGameTickets.h"

#include "src/core/GameUtils.h"

#include <algorithm>
#include <array>

namespace
{
constexpr std::array<int, 8> kCosts = {30, 32, 34, 36, 36, 38, 38, 38};
constexpr int kCycle = 282; // one pass over levels 1..8
} // namespace

int miniGameTicketCost(int level)
{
    if (level < 1)
        return kCosts[0];
    return level <= int(kCosts.size()) ? kCosts[size_t(level - 1)] : kCosts.back();
}

PlayProgress miniGamePlayProgress(int level, int tickets)
{
    int n = std::max(0, tickets);
    int plays = 0;
    // A stored level below 1 plays as level 1 (the path reads it so); counting from far below
    // would also walk the whole way up one level at a time.
    for (int l = std::max(level, 1); l <= int(kCosts.size()); ++l)
    {
        const int cost = miniGameTicketCost(l);
        if (n < cost)
            return {float(plays), float(n), float(cost)};
        n -= cost;
        ++plays;
    }
    plays += n / kCycle * int(kCosts.size());
    n %= kCycle;
    for (int cost : kCosts)
    {
        if (n < cost)
            return {float(plays), float(n), float(cost)};
        n -= cost;
        ++plays;
    }
    return {float(plays), float(n), float(kCosts[0])}; // not reached: n < kCycle
}

bool miniGamePopupDue(int secondsLeft, bool canPlay, int shownAt, int gap)
{
    const bool firstSeconds = secondsLeft >= 172786 && secondsLeft <= 172800;
    if (!firstSeconds && (secondsLeft < 1 || secondsLeft > 172800 || !canPlay))
        return false;
    return shownAt == 0 || static_cast<long long>(getGameTime()) - shownAt > gap;
}
