/*
 * Checks the item store against the classes that really hold each item: counters, coins, lives,
 * event tickets, the merge board and the farm. The main test walks the whole item table, adds two
 * of an item and uses a probe chosen by its route to read how far the owner moved. The other tests
 * pin single rules such as stored keys, unlimited windows, notices, label texts, unlock levels,
 * prices and flight curves. Many expectations start from a new player's stock, so they depend on a
 * fresh store for each test, and several read the stored keys directly.
 */
#include "src/boardgames/DreamDashLayer.h"
#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/cardgame/LevelData.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LivesManager.h"
#include "src/events/LayerEggSmash.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/events/SceneJackpot.h"
#include "src/farm/FarmData.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerPandaHome.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/NodeMergeItem.h"
#include "src/minigames/LayerPandaBingoEvent.h"
#include "tests/core/StoreTestSupport.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

using store_test::StoreTest;

namespace
{

// The cast checks no range, which lets tests build items such as -1 or 69 on purpose.
GameItem item(int v)
{
    return static_cast<GameItem>(v);
}

/// What an add of an item changes, read from the item's owner: the amount an add of n must move
/// it by is `unitsPerAdd` x n.
struct RouteProbe
{
    // Null when an add on this route is dropped, so there is no owner to read.
    int (*read)(GameItem);
    // Zero goes with a dropped add, and -1 marks a route that has no probe at all.
    int unitsPerAdd;
};

// The waiting list is shared by the merge items, so only entries with this item's type and level
// are counted.
int plateCount(GameItem item)
{
    int n = 0;
    for (const MergeItemData& m : MergeConfig::getPlateAddItems())
        n += m == NodeMergeItem::getMergeData(item) ? 1 : 0;
    return n;
}

// The lambdas capture nothing, which is what lets them convert to the plain function pointer in
// RouteProbe.
RouteProbe probeOf(ItemRoute route)
{
    switch (route)
    {
    case ItemRoute::Counter:
        return {[](GameItem i) { return GameItemStore::getCount(i); }, 1};
    case ItemRoute::UnlimitedTime:
        // Adds are in minutes but the time left is in seconds, so an add of 2 must move it by 120.
        return {[](GameItem i) { return GameItemStore::getUnlimitedBoosterTimeLeft(i); }, 60};
    case ItemRoute::Coins:
        return {[](GameItem) { return CoinBalance::count(); }, 1};
    case ItemRoute::UnlimitedLives:
        return {[](GameItem) { return LivesManager::getUnlimitedSecondsLeft(); }, 60};
    case ItemRoute::MonopolyDice:
        return {[](GameItem) { return LayerMonopolyEvent::getDiceCount(); }, 1};
    case ItemRoute::DreamDashDice:
        return {[](GameItem) { return DreamDashLayer::getDiceCount(); }, 1};
    case ItemRoute::JackpotFreeDrops:
        return {[](GameItem) { return SceneJackpot::getFreeDrops(); }, 1};
    case ItemRoute::AllBonusPercents:
        return {[](GameItem)
                {
                    int sum = 0;
                    // One add raises all four counters, so an add of 2 must raise this sum by 8.
                    for (int v = 26; v <= 29; ++v)
                        sum += GameItemStore::getCount(item(v));
                    return sum;
                },
                4};
    case ItemRoute::AsiaJourneyDice:
        return {[](GameItem) { return LayerAsiaJourneyEvent::getDice(); }, 1};
    case ItemRoute::MergeBoardItem:
        return {plateCount, 1};
    case ItemRoute::MergeChest:
        // Chests are numbered from 1, with item 46 as chest 1.
        return {[](GameItem i) { return ItemMergeChest::count(toInt(i) - 45); }, 1};
    case ItemRoute::MergeRubies:
        return {[](GameItem) { return MergeConfig::getRubies(); }, 1};
    case ItemRoute::PandaHomeTickets:
        return {[](GameItem) { return LayerPandaHome::getTickets(); }, 1};
    case ItemRoute::EggSmashTickets:
        return {[](GameItem) { return LayerEggSmash::getTickets(); }, 1};
    case ItemRoute::PandaMazeTickets:
        return {[](GameItem) { return PandaMazeLayer::getTickets(); }, 1};
    case ItemRoute::PandaMazeLives:
        return {[](GameItem) { return PandaMazeLayer::getLives(); }, 1};
    case ItemRoute::PandaMazePumpkin:
        return {[](GameItem) { return PandaMazeLayer::getPumpkinEnergy(); }, 1};
    case ItemRoute::PandaMazeHarvest:
        return {[](GameItem) { return PandaMazeLayer::getHarvestCount(); }, 1};
    case ItemRoute::JollySantaTickets:
        return {[](GameItem) { return LayerJollySantaEvent::getTickets(); }, 1};
    case ItemRoute::DecorateHomeTickets:
        return {[](GameItem) { return LayerDecorateHomeEvent::getTickets(); }, 1};
    case ItemRoute::PandaBingoTickets:
        return {[](GameItem) { return LayerPandaBingoEvent::getTickets(); }, 1};
    case ItemRoute::OpenBoxTickets:
        return {[](GameItem) { return LayerOpenBoxEvent::getTickets(); }, 1};
    case ItemRoute::FarmExp:
        return {[](GameItem) { return FarmData::exp(); }, 1};
    case ItemRoute::FarmCash:
        return {[](GameItem) { return FarmData::cash(); }, 1};
    case ItemRoute::Dropped:
        return {nullptr, 0};
    }
    // Reached by a route that has no case above; the -1 makes the table test stop with a message
    // instead of passing unseen.
    return {nullptr, -1};
}

/// The icon layout entries as ranges of items, written apart from the table they check.
int expectedIcon(int v)
{
    // Items 0 to 18 map to entries 603 to 621. Callers pass only values from 0 up, as a negative
    // one would also land here.
    if (v <= 18)
        return 603 + v;
    // Items 26 to 31 give 634 to 639, and item 32 carries on with 640 in the switch below.
    if (v >= 26 && v <= 31)
        return 634 + (v - 26);
    if (v >= 35 && v <= 37)
        return 630 + (v - 35);
    if (v >= 38 && v <= 44)
        return 644 + (v - 38);
    if (v >= 46 && v <= 49)
        return 651 + (v - 46);
    // Items 52 to 65 give 655 to 668. Item 66 has no icon, so 67 takes the next entry, 669.
    if (v >= 52 && v <= 65)
        return 655 + (v - 52);
    switch (v)
    {
    case 19:
        return 623;
    case 20:
        return 622;
    case 21:
        return 624;
    case 22:
    case 23:
        return 625;
    case 24:
        return 628;
    case 25:
        return 629;
    case 32:
        return 640;
    case 33:
        return 642;
    case 34:
        return 643;
    case 45:
        return 633;
    case 67:
        return 669;
    // Within the table this is left for items 50, 51, 66 and 68, the same four the table test
    // lists as having no icon.
    default:
        return -1;
    }
}

} // namespace

// Every row of the item table: its place, its keys, its icon, its stock, and an add that reaches
// the owner the route names by exactly the amount added.
TEST_F(StoreTest, EveryGameItemHasItsKeysIconStockAndARouteThatArrives)
{
    const std::set<int> noIcon = {50, 51, 66, 68};
    std::set<std::string> names, countKeys, endKeys;
    std::set<int> iconEntries;
    for (int v = 0; v < kGameItemCount; ++v)
    {
        SCOPED_TRACE("item " + std::to_string(v));
        const GameItemInfo* info = gameItemInfo(item(v));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(toInt(info->item), v);
        // The insert reports false for a value already in the set, so a name or key used by two
        // items fails here. Two items with one key would overwrite each other's stored count.
        EXPECT_TRUE(names.insert(std::string(info->name)).second) << info->name;
        EXPECT_TRUE(countKeys.insert(GameItemStore::countKey(item(v))).second);
        EXPECT_TRUE(endKeys.insert(GameItemStore::endTimeKey(item(v))).second);
        // The exact key text is pinned because counts already saved under it would no longer be
        // found if it changed.
        EXPECT_EQ(GameItemStore::countKey(item(v)), "booster_count" + std::to_string(v));

        // Icons exactly where the table has them; 22 and 23 share one layout, no other two do.
        EXPECT_EQ(info->iconEntry, expectedIcon(v));
        // Comparing two truth values checks both directions: a listed item must have no icon, and
        // an unlisted one must have one.
        EXPECT_EQ(info->iconEntry < 0, noIcon.count(v) == 1);
        EXPECT_EQ(info->label == ItemLabel::NoIcon, noIcon.count(v) == 1);
        // Item 23 is left out because item 22 has already inserted their common entry, 625.
        if (info->iconEntry >= 0 && v != 23)
        {
            EXPECT_TRUE(iconEntries.insert(info->iconEntry).second) << info->iconEntry;
        }
        // The minutes label and the two time routes must go together, otherwise an icon would show
        // minutes for a plain count or the reverse.
        EXPECT_EQ(info->route == ItemRoute::UnlimitedTime || info->route == ItemRoute::UnlimitedLives,
                  info->label == ItemLabel::Minutes);

        // Items 0 and 1 start with 2, items 26 to 30 with none, and the rest with 3.
        EXPECT_EQ(info->startCount, v <= 1 ? 2 : (v >= 26 && v <= 30) ? 0 : 3);

        const RouteProbe probe = probeOf(info->route);
        ASSERT_GE(probe.unitsPerAdd, 0) << "route without a probe";
        // With no owner to read, a new log line is the evidence that the add was noticed and
        // dropped.
        if (!probe.read)
        {
            const size_t lines = logLines().size();
            GameItemStore::addCount(item(v), 2);
            EXPECT_GT(logLines().size(), lines) << "a dropped add is logged";
            continue;
        }
        // Only the difference is compared, since the owner may already hold a starting stock or
        // what earlier items in this loop added to it.
        const int before = probe.read(item(v));
        GameItemStore::addCount(item(v), 2);
        EXPECT_EQ(probe.read(item(v)) - before, 2 * probe.unitsPerAdd) << info->name;
    }
    // Both edges of the table are looked up: the None item and the first value past the last row.
    EXPECT_EQ(gameItemInfo(GameItem::None), nullptr);
    EXPECT_EQ(gameItemInfo(item(kGameItemCount)), nullptr);
}

TEST_F(StoreTest, NewPlayerStockAndCountsNeverBelowZero)
{
    EXPECT_EQ(GameItemStore::getCount(GameItem::WildCard), 2);
    EXPECT_EQ(GameItemStore::getCount(GameItem::AddFiveCards), 2);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), 3);
    for (int v = 3; v <= 6; ++v)
        EXPECT_EQ(GameItemStore::getCount(item(v)), 3);
    EXPECT_EQ(GameItemStore::getCount(GameItem::LivesRefill), 3);
    for (int v = 26; v <= 30; ++v)
        EXPECT_EQ(GameItemStore::getCount(item(v)), 0);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Coins), 5000);

    // Taking 5 from a stock of 3 stores 0, not -2. The following add of 4 therefore gives 4, which
    // shows that no debt is kept.
    GameItemStore::addCount(GameItem::Undo, -5);
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(store().getInt("booster_count2", -1), 0);
    GameItemStore::addCount(GameItem::Undo, 4);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), 4);
}

TEST_F(StoreTest, ItemsOutsideTheTableAreIgnoredByEveryOperation)
{
    // 68 is the last item, so 69 is the nearest value above the table; the others lie just below
    // and far outside on both sides.
    for (int v : {-1, -7, 69, 1000})
    {
        SCOPED_TRACE(v);
        GameItemStore::addCount(item(v), 5);
        GameItemStore::grantItem(item(v), 5);
        GameItemStore::addUnlimitedTime(item(v), 60);
        EXPECT_EQ(GameItemStore::getCount(item(v)), 0);
        EXPECT_EQ(GameItemStore::getUnlimitedBoosterTimeLeft(item(v)), 0);
        // A stray item must leave no key behind in the store, neither a count nor an end time.
        EXPECT_FALSE(store().has(GameItemStore::countKey(item(v))));
        EXPECT_FALSE(store().has(GameItemStore::endTimeKey(item(v))));
        EXPECT_EQ(GameItemStore::countText(item(v), 5), "");
    }
    EXPECT_EQ(toGameItem(69), GameItem::None);
    EXPECT_EQ(toGameItem(-3), GameItem::None);
    EXPECT_EQ(toGameItem(68), GameItem::FarmCash);
    EXPECT_TRUE(logContains("item 69 outside"));
    EXPECT_FALSE(logContains("item -1 outside")); // an empty reward slot is routine
}

TEST_F(StoreTest, UnlimitedWindowsExtendOrRestartOnGameTime)
{
    const int now = getGameTime();
    // 100 s left of item 8: 30 minutes move the end 1800 s further.
    store().setInt("unlimitied_booster_end_time8", now + 100);
    GameItemStore::addCount(GameItem::UnlimitedStartBooster2, 30);
    // The 100 s left plus 30 x 60 s make 1900 s from now, so an open window is extended and not
    // restarted.
    EXPECT_EQ(store().getInt("unlimitied_booster_end_time8"), now + 1900);
    // The booster and its unlimited item share one window: the time was added through the
    // unlimited item and is read here through the booster.
    EXPECT_TRUE(GameItemStore::isUnlimitedActive(GameItem::StartBooster2));
    EXPECT_EQ(GameItemStore::getUnlimitedBoosterTimeLeft(GameItem::StartBooster2), 1900);

    eng::Clock::advance(900);
    EXPECT_EQ(GameItemStore::getUnlimitedBoosterTimeLeft(GameItem::StartBooster2), 1000);
    // 900 + 1000 reaches the end exactly, and at that second the window already counts as closed
    // with 0 s left.
    eng::Clock::advance(1000);
    EXPECT_FALSE(GameItemStore::isUnlimitedActive(GameItem::StartBooster2));
    EXPECT_EQ(GameItemStore::getUnlimitedBoosterTimeLeft(GameItem::UnlimitedStartBooster2), 0);

    // Expired: the next window counts from now.
    GameItemStore::addCount(GameItem::UnlimitedStartBooster2, 30);
    EXPECT_EQ(store().getInt("unlimitied_booster_end_time8"), getGameTime() + 1800);

    // The level-coin bonus keeps its own end; boosters 3..6 have none of their own.
    GameItemStore::grantItem(GameItem::LevelCoinBonusTime, 2);
    EXPECT_EQ(GameItemStore::getUnlimitedBoosterTimeLeft(GameItem::LevelCoinBonusTime), 120);
    // Time added straight to booster 3 is ignored, because its window is kept under its unlimited
    // item.
    GameItemStore::addUnlimitedTime(GameItem::StartBooster1, 600);
    EXPECT_FALSE(store().has("unlimitied_booster_end_time3"));
    EXPECT_FALSE(GameItemStore::isUnlimitedActive(GameItem::StartBooster1));

    // Unlimited lives go to the lives manager and fill the lives.
    LivesManager::setLives(2);
    GameItemStore::addCount(GameItem::UnlimitedLives, 30);
    GameItemStore::grantItem(GameItem::UnlimitedLives, 30);
    // An add and a grant of 30 minutes each stack to 3600 s, and the lives rise from 2 to the full
    // 5.
    EXPECT_EQ(LivesManager::getUnlimitedSecondsLeft(), 3600);
    EXPECT_EQ(LivesManager::getLives(), 5);
}

TEST_F(StoreTest, MonthlyPerksAddTogetherAndRefreshTheChests)
{
    // Counting has to be switched on before the adds, or their notices would be missed.
    countPosts("refresh_star_chest");
    countPosts("refresh_level_chest");
    GameItemStore::addCount(GameItem::BonusAllPercent, 10);
    for (int v = 26; v <= 29; ++v)
        EXPECT_EQ(GameItemStore::getCount(item(v)), 10);
    // The combined perk is spread over items 26 to 29 and keeps no count of its own.
    EXPECT_FALSE(store().has("booster_count30"));
    // Four counters changed, yet each chest is told once per add and not once per counter.
    EXPECT_EQ(posts("refresh_star_chest"), 1);
    EXPECT_EQ(posts("refresh_level_chest"), 1);

    GameItemStore::addCount(GameItem::BonusStarChestPercent, 5);
    // A perk for the star chest alone moves only that chest's notice, from 1 to 2.
    EXPECT_EQ(posts("refresh_star_chest"), 2);
    EXPECT_EQ(posts("refresh_level_chest"), 1);
}

TEST_F(StoreTest, MergeItemsGoToTheBoardsWaitingList)
{
    GameItemStore::addCount(GameItem::MergeType26Level3, 2);
    GameItemStore::addCount(GameItem::MergeType27Level1, 1);
    // A count of zero or below puts nothing on the list and takes nothing off it.
    GameItemStore::addCount(GameItem::MergeType28Level2, 0);
    GameItemStore::addCount(GameItem::MergeType28Level2, -3);
    // An add of 2 becomes two separate entries, in the order the adds were made.
    const std::vector<MergeItemData> expected = {{26, 3}, {26, 3}, {27, 1}};
    EXPECT_EQ(MergeConfig::getPlateAddItems(), expected);
    // The list is saved as one flat text of type and level pairs, all joined by the same sign, so
    // a reader has to take the numbers two at a time.
    EXPECT_EQ(store().getString("merge_add_items"), "26*3*26*3*27*1");
    EXPECT_FALSE(store().has("booster_count40"));

    // Items 35..37 stand for board items but are counted here.
    EXPECT_EQ(NodeMergeItem::getMergeData(GameItem::MergeType24Level4), (MergeItemData{24, 4}));
    // The starting 3 plus 1 give 4, while the waiting list keeps its three entries from above.
    GameItemStore::addCount(GameItem::MergeType24Level4, 1);
    EXPECT_EQ(GameItemStore::getCount(GameItem::MergeType24Level4), 4);
    EXPECT_EQ(MergeConfig::getPlateAddItems().size(), 3u);
}

TEST_F(StoreTest, GrantPaysEveryItemAnAddWouldPay)
{
    // Items the payout operation had no case for reach their counters or owners through addCount.
    GameItemStore::grantItem(GameItem::CountedItem16, 2);
    GameItemStore::grantItem(GameItem::MergeChest1, 1);
    GameItemStore::grantItem(GameItem::FarmExp, 15);
    GameItemStore::grantItem(GameItem::DreamDashDice, 1);
    // The new player's 3 plus the 2 granted.
    EXPECT_EQ(GameItemStore::getCount(GameItem::CountedItem16), 5);
    EXPECT_EQ(ItemMergeChest::count(1), 1);
    EXPECT_EQ(FarmData::exp(), 15);
    EXPECT_EQ(DreamDashLayer::getDiceCount(), 4);

    // The open-box progress is granted to its event; an add of it is dropped.
    GameItemStore::grantItem(GameItem::OpenBoxProgress, 3);
    // The grant has already set 3, so progress of 6 afterwards would mean that the add had come
    // through too.
    GameItemStore::addCount(GameItem::OpenBoxProgress, 3);
    EXPECT_EQ(LayerOpenBoxEvent::getBoxProgress(), 3);
    // Granting 0 brings the progress from 3 to 0: this grant replaces the value, where other
    // grants add to it.
    GameItemStore::grantItem(GameItem::OpenBoxProgress, 0);
    EXPECT_EQ(LayerOpenBoxEvent::getBoxProgress(), 0);
    EXPECT_FALSE(store().has("booster_count65"));

    GameItemStore::grantItem(GameItem::Coins, 250);
    // 5000 starting coins plus 250.
    EXPECT_EQ(CoinBalance::count(), 5250);
}

TEST_F(StoreTest, CountTextsFollowEachItemsLabel)
{
    // Each row pairs an item and an amount with the text expected for that item's label.
    struct Case
    {
        GameItem item;
        int count;
        const char* text;
    };
    // item, count, the text its icon shows
    const Case cases[] = {
        {GameItem::Undo, 3, "X3"},
        {GameItem::UnlimitedStartBooster1, 30, "30min"},
        {GameItem::UnlimitedLives, 15, "15min"},
        {GameItem::Coins, 1234567, "1,234,567"},
        {GameItem::CountedItem22, 1500, "1,500"},
        {GameItem::DreamDashGoldStars, 1500, "+1,5k"},
        {GameItem::DreamDashGoldStars, 999, "+0,9k"},
        {GameItem::AsiaJourneyPoints, 3000, "+3K"},
        {GameItem::BonusStarChestPercent, 10, "10%"},
        {GameItem::CountedItem24, 5, ""},
        {GameItem::AsiaJourneyBalloon, 5, ""},
        {GameItem::FarmCash, 5, ""},
        {GameItem::FarmExp, 50, "X50"},
    };
    // The gold-star text is in thousands with a comma before one digit, and the rest is cut, not
    // rounded: 1500 gives 1,5k and 999 gives 0,9k. In the coin text the comma separates groups of
    // three digits instead. An empty text means the label shows no number.
    for (const Case& c : cases)
    {
        // The lookup is used without a null check, so each row must name an item that is in the
        // table.
        SCOPED_TRACE(gameItemInfo(c.item)->name);
        EXPECT_EQ(GameItemStore::countText(c.item, c.count), c.text);
    }
}

TEST_F(StoreTest, BoostersUnlockByLevelAndTakeTheLevelsPrices)
{
    // The unlock level itself counts as unlocked: booster 1 is closed at 8 and open at 9.
    LevelData::setLevel(8);
    EXPECT_FALSE(GameItemStore::isUnlocked(GameItem::StartBooster1));
    LevelData::setLevel(9);
    EXPECT_TRUE(GameItemStore::isUnlocked(GameItem::StartBooster1));
    EXPECT_FALSE(GameItemStore::isUnlocked(GameItem::StartBooster2));
    // Even a very high level leaves the wild card locked, as level unlocking does not apply to it.
    LevelData::setLevel(4000);
    EXPECT_FALSE(GameItemStore::isUnlocked(GameItem::WildCard));
    EXPECT_EQ(GameItemStore::getUnlockLevel(GameItem::StartBooster4), 18);
    EXPECT_EQ(GameItemStore::getUnlockLevel(GameItem::UnlimitedStartBooster1), 0);

    LevelData::boosterCost = {100, 200, 300};
    // The level lists only three prices, so the fourth booster falls back to its own default of
    // 4000.
    EXPECT_EQ(GameItemStore::getBoosterPrice(GameItem::StartBooster4), 4000);
    LevelData::boosterCost.clear();
    EXPECT_EQ(GameItemStore::getBoosterPrice(GameItem::StartBooster1), 2500);
    LevelData::boosterCost = {100, 200, 300, 400};
    // With four prices present, the second booster takes the second entry.
    EXPECT_EQ(GameItemStore::getBoosterPrice(GameItem::StartBooster2), 200);
    EXPECT_EQ(GameItemStore::getBoosterPrice(GameItem::Undo), 0);
    // The price list is static and outlives the test, so it is emptied for whatever runs next.
    LevelData::boosterCost.clear();
}

TEST_F(StoreTest, FlyControlPointsLieToTheirSidePastTheMiddle)
{
    const eng::Vec2 from{100, 100}, to{300, 100}; // L = 200, flying right
    for (int i = 0; i < 20; ++i)
    {
        eng::random::seed(uint32_t(i));
        // The remainder is 0 to 4, which makes each factor one of 0.3, 0.4, 0.5, 0.6 or 0.7.
        const float kx = 0.3f + 0.1f * float(eng::random::next() % 5);
        const float ky = 0.3f + 0.1f * float(eng::random::next() % 5);
        (void)kx;
        // Seeding again with the same value makes the call draw the same two numbers as above. The
        // order of the draws matters: the x factor comes first, then the y factor.
        eng::random::seed(uint32_t(i));
        const eng::Vec2 up = GameItemStore::getFlyControlPointUp(from, to);
        // On a level flight the point stays at the middle in x, (100 + 300) / 2 = 200, and only y
        // is shifted, which is why kx goes unused.
        EXPECT_NEAR(up.x, 200.0f, 1e-3f);
        // A factor of 0.5 gives 0.5 x 200 x 0.5 = 50, so the upper point lies at y 150 and the
        // lower one at y 50.
        EXPECT_NEAR(up.y, 100.0f + ky * 200.0f * 0.5f, 1e-3f);
        eng::random::seed(uint32_t(i));
        const eng::Vec2 down = GameItemStore::getFlyControlPoint(from, to);
        EXPECT_NEAR(down.y, 100.0f - ky * 200.0f * 0.5f, 1e-3f);
        // The smallest and largest factors, 0.3 and 0.7, bound the shift between 30 and 70; the
        // small margin covers float rounding.
        EXPECT_GE(up.y - 100.0f, 30.0f - 1e-3f);
        EXPECT_LE(up.y - 100.0f, 70.0f + 1e-3f);
    }
    // The x draw comes first: flying up, it pushes the point sideways in x.
    eng::random::seed(7);
    const float kx = 0.3f + 0.1f * float(eng::random::next() % 5);
    eng::random::seed(7);
    const eng::Vec2 p = GameItemStore::getFlyControlPointUp({0, 0}, {0, 100});
    // Flying straight up over a length of 100, the upper variant bends to negative x by 15 to 35,
    // while y stays at the middle, 50.
    EXPECT_NEAR(p.x, -kx * 100.0f * 0.5f, 1e-3f);
    EXPECT_NEAR(p.y, 50.0f, 1e-3f);
}
