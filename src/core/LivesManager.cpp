#include "src/core/LivesManager.h"

#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"

#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>

namespace
{
constexpr const char* kLivesKey = "livesNum";
constexpr const char* kRefillStartKey = "lose_lives_time";
constexpr const char* kUnlimitedEndKey = "unlimitied_live_end_time";

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}
} // namespace

int LivesManager::getLives()
{
    return store().getInt(kLivesKey, kMaxLives);
}

void LivesManager::setLives(int n)
{
    const int before = getLives();
    const int stored = std::clamp(n, 0, kMaxLives);
    store().setInt(kLivesKey, stored);
    if (stored < before && stored == kMaxLives - 1)
        store().setInt(kRefillStartKey, getGameTime());
}

bool LivesManager::hasUnlimitedLives()
{
    return getGameTime() < getUnlimitedEndTime();
}

int LivesManager::getUnlimitedSecondsLeft()
{
    const int now = getGameTime();
    const int end = getUnlimitedEndTime();
    return now < end ? end - now : 0;
}

int LivesManager::getUnlimitedEndTime()
{
    return store().getInt(kUnlimitedEndKey, 0);
}

void LivesManager::addUnlimitedLives(int seconds)
{
    const long long now = getGameTime();
    const long long end = getUnlimitedEndTime();
    const long long next = (end > now ? end : now) + seconds;
    store().setInt(kUnlimitedEndKey, int(std::clamp<long long>(next, 0, INT_MAX)));
    setLives(kMaxLives);
}

void LivesManager::startRefillIfFour()
{
    if (store().getInt(kLivesKey, kMaxLives) == kMaxLives - 1)
        store().setInt(kRefillStartKey, getGameTime());
}

int LivesManager::getRefillPeriod()
{
    const int perk = GameItemStore::getCount(GameItem::BonusLivesRefillPercent);
    if (perk < 1)
        return kBaseRefillSeconds;
    const float period = float(kBaseRefillSeconds) / (float(perk) / 100.0f + 1.0f);
    // A huge perk would make the period 0, and a life every 0 seconds divides by zero.
    return std::max(1, int(period));
}

int LivesManager::updateRefill()
{
    const long long start = store().getInt(kRefillStartKey, 0);
    const long long now = getGameTime();
    const long long period = getRefillPeriod();
    const long long elapsed = now - start;
    if (start > 0 && elapsed >= period)
    {
        setLives(int(std::min<long long>(getLives() + elapsed / period, kMaxLives)));
        // The next period starts now; the rest of the elapsed time is dropped.
        store().setInt(kRefillStartKey, getLives() == kMaxLives ? 0 : int(now));
        return -1;
    }
    return start > 0 && elapsed >= 0 ? int(period - elapsed) : -1;
}

int LivesManager::keepRefillRunning()
{
    const int left = updateRefill();
    if (left >= 0 || getLives() >= kMaxLives)
        return left;
    store().setInt(kRefillStartKey, getGameTime());
    return getRefillPeriod();
}
