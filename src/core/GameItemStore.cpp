/*
 * Routes every grant, count and unlimited window by the item table. Plain counters and end times
 * live here in the key-value store, while coins and lives go to their own managers and the other
 * features plug in through registered functions. Features must register before their items are
 * granted or counted: until then an add to their route is dropped with a warning, and a count
 * comes from this store. grantItem tries an item's own payout first and falls back to addCount,
 * which follows the route.
 */
#include "src/core/GameItemStore.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LivesManager.h"
#include "src/core/LoadedLevel.h"
#include "src/core/PlayerLevel.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace
{

int clampInt(long long v, long long lo = INT_MIN, long long hi = INT_MAX)
{
    // Callers compute in long long and narrow here, so an overflowing sum stops at the limit
    // instead of wrapping to a negative number.
    return int(std::clamp(v, lo, hi));
}

/// n minutes in seconds, held to the int range.
int minutes(int n)
{
    return clampInt(static_cast<long long>(n) * 60);
}

/// The item whose end time rules an item's unlimited window: boosters 3..6 use 7..10.
GameItem windowItem(GameItem item)
{
    const int v = toInt(item);
    return v >= 3 && v <= 6 ? static_cast<GameItem>(v + 4) : item;
}

// True for the items that hold an end time themselves, 7..10 and LevelCoinBonusTime, but not for
// boosters 3..6, which only borrow one.
bool hasOwnWindow(GameItem item)
{
    return gameItemInfo(item) && gameItemInfo(item)->route == ItemRoute::UnlimitedTime;
}

/// Reports an item outside the table; the -1 of an empty reward slot is routine.
bool checkItem(GameItem item, const char* op)
{
    if (isValidItem(item))
        return true;
    if (item != GameItem::None)
        ENG_LOGW("GameItemStore::%s: item %d outside 0..%d ignored", op, toInt(item), kGameItemCount - 1);
    return false;
}

// Takes the midpoint of the flight and pushes it sideways by a random share of the length, so that
// several flights between the same points spread out. From (0, 0) to (100, 0) with a turn of -90
// and a draw of 2 the factor is 0.5 and the point is (50, -25). Equal points give that same point
// back.
eng::Vec2 controlPoint(eng::Vec2 from, eng::Vec2 to, float turnDegrees)
{
    const eng::Vec2 d{to.x - from.x, to.y - from.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float theta = (std::atan2(d.y, d.x) * 180.0f / float(M_PI) + turnDegrees) * float(M_PI) / 180.0f;
    const float kx = 0.3f + 0.1f * float(eng::random::next() % 5);
    const float ky = 0.3f + 0.1f * float(eng::random::next() % 5);
    return {from.x + (d.x + kx * length * std::cos(theta)) * 0.5f,
            from.y + (d.y + ky * length * std::sin(theta)) * 0.5f};
}

/// The routes, counts and payouts the features own, as they registered them.
struct FeatureHooks
{
    // One slot per route, which relies on Dropped staying the last value of ItemRoute. An empty
    // slot means that no feature has registered.
    std::array<GameItemStore::RouteAdd, size_t(ItemRoute::Dropped) + 1> routes{};
    std::array<int (*)(), kGameItemCount> counts{};
    std::array<void (*)(int), kGameItemCount> grants{};
};

FeatureHooks& hooks()
{
    // Created on first use, so a feature may register even while globals are still being
    // initialised.
    static FeatureHooks table;
    return table;
}

/// Stores fn at slot unless it is filled already; false (logged) when refused.
template <class Fn> bool fill(Fn& slot, Fn fn, const char* what, int index)
{
    // The first registration stays in force; a later one never replaces it.
    if (slot || !fn)
    {
        ENG_LOGE("GameItemStore: %s %d refused: empty or registered twice", what, index);
        return false;
    }
    slot = fn;
    return true;
}

} // namespace

void GameItemStore::registerRoute(ItemRoute route, RouteAdd add)
{
    const size_t index = size_t(route);
    if (index >= hooks().routes.size())
    {
        ENG_LOGE("GameItemStore: route %d outside the routes refused", int(index));
        return;
    }
    fill(hooks().routes[index], add, "route", int(index));
}

void GameItemStore::registerCount(GameItem item, int (*count)())
{
    if (isValidItem(item))
        fill(hooks().counts[size_t(toInt(item))], count, "count of item", toInt(item));
}

void GameItemStore::registerGrant(GameItem item, void (*grant)(int n))
{
    if (isValidItem(item))
        fill(hooks().grants[size_t(toInt(item))], grant, "payout of item", toInt(item));
}

std::string GameItemStore::countKey(GameItem item)
{
    // The item's number is part of the saved key, so renumbering GameItem would attach saved
    // counts to other items.
    return "booster_count" + std::to_string(toInt(item));
}

std::string GameItemStore::endTimeKey(GameItem item)
{
    // The exact spelling is part of the saved data; changing it would leave stored end times
    // unread.
    return "unlimitied_booster_end_time" + std::to_string(toInt(item));
}

int GameItemStore::getCount(GameItem item)
{
    if (!checkItem(item, "getCount"))
        return 0;
    if (item == GameItem::Coins)
        return CoinBalance::count();
    // A registered count takes the place of this store's counter, and the start count then plays
    // no part.
    if (int (*count)() = hooks().counts[size_t(toInt(item))])
        return count();
    return eng::KeyValueStore::shared().getInt(countKey(item), gameItemInfo(item)->startCount);
}

void GameItemStore::addToCounter(GameItem item, int n)
{
    // The sum starts from getCount, so a counter never stored includes the new player's stock:
    // adding 1 to Undo first stores 4. A negative n takes away, down to 0 at the lowest.
    const long long sum = static_cast<long long>(getCount(item)) + n;
    eng::KeyValueStore::shared().setInt(countKey(item), clampInt(sum, 0));
    // Posted after the write, so a listener that reads the count gets the new value.
    if (item == GameItem::BonusStarChestPercent)
        eng::Notifications::instance().post("refresh_star_chest");
    else if (item == GameItem::BonusLevelChestPercent)
        eng::Notifications::instance().post("refresh_level_chest");
}

void GameItemStore::addCount(GameItem item, int n)
{
    if (!checkItem(item, "addCount"))
        return;
    const GameItemInfo& info = *gameItemInfo(item);
    switch (info.route)
    {
    case ItemRoute::Counter:
        addToCounter(item, n);
        break;
    case ItemRoute::UnlimitedTime:
        addUnlimitedTime(item, minutes(n));
        break;
    case ItemRoute::Coins:
        CoinBalance::addCoins(n);
        break;
    case ItemRoute::UnlimitedLives:
        LivesManager::addUnlimitedLives(minutes(n));
        break;
    case ItemRoute::AllBonusPercents:
        // Each of the four has the Counter route, so the recursion goes one level deep.
        addCount(GameItem::BonusLevelCoinsPercent, n);
        addCount(GameItem::BonusLivesRefillPercent, n);
        addCount(GameItem::BonusLevelChestPercent, n);
        addCount(GameItem::BonusStarChestPercent, n);
        break;
    case ItemRoute::Dropped:
        ENG_LOGI("GameItemStore::addCount: %d of item %d (%.*s) dropped; its feature keeps it", n, toInt(item),
                 int(info.name.size()), info.name.data());
        break;
    default:
        // The remaining routes belong to features. The index comes from the item table, so it
        // always lies inside the array.
        if (RouteAdd add = hooks().routes[size_t(info.route)])
            add(item, n);
        else
            ENG_LOGW("GameItemStore::addCount: %d of item %d (%.*s) dropped; no feature takes its route %d", n,
                     toInt(item), int(info.name.size()), info.name.data(), int(info.route));
        break;
    }
}

void GameItemStore::grantItem(GameItem item, int n)
{
    // An invalid item finds no payout and falls through to addCount, which ignores it.
    void (*take)(int) = isValidItem(item) ? hooks().grants[size_t(toInt(item))] : nullptr;
    if (take)
        take(n);
    else
        addCount(item, n);
}

int GameItemStore::getUnlimitedBoosterTimeLeft(GameItem item)
{
    if (!checkItem(item, "getUnlimitedBoosterTimeLeft"))
        return 0;
    // Boosters 3..6 read the end time of items 7..10, so booster 3 is unlimited while the window
    // of item 7 runs.
    const long long left =
        static_cast<long long>(eng::KeyValueStore::shared().getInt(endTimeKey(windowItem(item)), 0)) - getGameTime();
    return left > 0 ? clampInt(left) : 0;
}

bool GameItemStore::isUnlimitedActive(GameItem item)
{
    return getUnlimitedBoosterTimeLeft(item) > 0;
}

void GameItemStore::addUnlimitedTime(GameItem item, int seconds)
{
    if (!checkItem(item, "addUnlimitedTime"))
        return;
    // Time must be added to the window item itself: booster 3 is refused here, although its
    // remaining time can be read.
    if (!hasOwnWindow(item))
    {
        ENG_LOGW("GameItemStore::addUnlimitedTime: item %d has no unlimited window; ignored", toInt(item));
        return;
    }
    const long long now = getGameTime();
    const long long end = eng::KeyValueStore::shared().getInt(endTimeKey(item), 0);
    // A running window is extended and an expired one starts from now: with end 1000 and 600
    // seconds, now 900 gives 1600 and now 1200 gives 1800.
    eng::KeyValueStore::shared().setInt(endTimeKey(item), clampInt((end > now ? end : now) + seconds, 0));
}

int GameItemStore::getUnlockLevel(GameItem item)
{
    const int v = toInt(item);
    // Boosters 3, 4, 5 and 6 unlock at levels 9, 12, 15 and 18; 0 means that the item has no
    // unlock level.
    return v >= 3 && v <= 6 ? 3 * v : 0;
}

bool GameItemStore::isUnlocked(GameItem item)
{
    const int level = getUnlockLevel(item);
    // An item without an unlock level therefore reports false, not unlocked from the start.
    return level > 0 && PlayerLevel::level() >= level;
}

int GameItemStore::getBoosterPrice(GameItem item)
{
    return LoadedLevel::getBoosterCost(toInt(item));
}

std::string GameItemStore::countText(GameItem item, int count)
{
    const GameItemInfo* info = gameItemInfo(item);
    if (!info)
        return {};
    switch (info->label)
    {
    case ItemLabel::Times:
        return "X" + std::to_string(count);
    case ItemLabel::Minutes:
        return std::to_string(count) + "min";
    case ItemLabel::Thousands:
        return LangText::formatThousands(count);
    case ItemLabel::GoldStars:
        // Both parts are cut, not rounded: 12345 gives "+12,3k".
        return eng::formatString("+%d,%dk", count / 1000, (count % 1000) / 100);
    case ItemLabel::PlusK:
        return "+" + std::to_string(count / 1000) + "K";
    case ItemLabel::Percent:
        return std::to_string(count) + "%";
    case ItemLabel::Hidden:
    case ItemLabel::NoIcon:
        return {};
    }
    return {};
}

eng::Vec2 GameItemStore::getFlyControlPoint(eng::Vec2 from, eng::Vec2 to)
{
    // For a flight towards larger x this bends the path to smaller y; getFlyControlPointUp bends
    // it the other way.
    return controlPoint(from, to, -90.0f);
}

eng::Vec2 GameItemStore::getFlyControlPointUp(eng::Vec2 from, eng::Vec2 to)
{
    return controlPoint(from, to, 90.0f);
}
