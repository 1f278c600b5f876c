// The merge models without a board: the config store and its ruby market, the item tables and
// bubble timers, the event clock with its new-run reset, and the entry's popup rule.

#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/NodeMergeItem.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include <string>

namespace
{

using testing_support::MergeTest;
using Store = eng::KeyValueStore;

// Builds the stored form of a list of n zeros, with a star between two values but none at the
// ends: zeros(3) is "0*0*0".
std::string zeros(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += i == 0 ? "0" : "*0";
    return s;
}

class MergeModelTest : public MergeTest
{
protected:
    // Writes the config text behind the model's back. The unload is what makes the next read parse
    // it; without it the values already in memory would still answer.
    static void storeConfig(const std::string& text)
    {
        Store::shared().setString("merge_config", text);
        MergeConfig::unload();
    }
};

TEST_F(MergeModelTest, StoredListsLoadPadAndSaveWhole)
{
    struct Case
    {
        const char* stored;
        int slot10; // value read at slot 9 (the tenth piece)
    };
    const Case cases[] = {
        {"5", 0},                     // one field: ignored
        {"1*2*3*4*5*6*7*8*9*10", 10}, // ten pieces, then zeros
        {"", 0},
        {"x*7", 0}, // pieces that are not numbers read 0
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        storeConfig(c.stored);
        EXPECT_EQ(MergeConfig::get(9), c.slot10);
        // The config has 125 slots, so 124 is the last one. A shorter text must still leave it
        // readable as 0.
        EXPECT_EQ(MergeConfig::get(124), 0);
        MergeConfig::save();
        // However short the stored text was, a save writes all 125 values back.
        EXPECT_EQ(StarList::parse(Store::shared().getString("merge_config"), 0).values.size(), 125u);
    }
    // A lone field is ignored as a whole, so its 5 does not turn up in slot 0 of the saved text
    // either.
    storeConfig("5");
    MergeConfig::save();
    EXPECT_EQ(Store::shared().getString("merge_config"), zeros(125));
}

TEST_F(MergeModelTest, ResetKeepsOnlyTheResetCountAndPostsNothing)
{
    // The fixture's run start reset the store once.
    storeConfig("");
    // storeConfig replaced the fixture's count along with the rest, so these three resets and the
    // one under test make the 4 expected below.
    for (int i = 0; i < 3; ++i)
        MergeConfig::reset();
    MergeConfig::set(EMergeConfig::Rubies, 77);
    MergeConfig::set(5, 9);
    int posted = 0;
    // Added only after the two sets above, since setting the rubies posts this name itself. The
    // counter then sees the reset alone.
    eng::Notifications::instance().addObserver(scene(), "ruby_count_change", [&posted] { ++posted; });
    MergeConfig::reset();
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(MergeConfig::get(EMergeConfig::ResetCount), 4);
    // The loop stops before slot 124, the last one, because that is where the reset count lives.
    for (int slot = 0; slot < 124; ++slot)
        ASSERT_EQ(MergeConfig::get(slot), 0) << slot;
    // Dropping the values in memory forces a read from the store, so the 4 can only come from a
    // reset that saved by itself.
    MergeConfig::unload();
    EXPECT_EQ(MergeConfig::get(EMergeConfig::ResetCount), 4); // written through
}

TEST_F(MergeModelTest, SlotsNotifyAfterTheValueIsStored)
{
    int rubyPosts = 0, planeSeen = -1, itemPosts = 0, chestPosts = 0;
    eng::Notifications& notes = eng::Notifications::instance();
    notes.addObserver(scene(), "ruby_count_change", [&] { ++rubyPosts; });
    // Reads the slot from inside the callback. It sees 1 only if the value is stored before the
    // post goes out, and -1 would mean that no post came.
    notes.addObserver(scene(), "merge_plane_count_change", [&] { planeSeen = MergeConfig::get(65); });
    notes.addObserver(scene(), "daily_merge_reward_item_times_change", [&] { ++itemPosts; });
    notes.addObserver(scene(), "merge_chest_changed", [&] { ++chestPosts; });

    MergeConfig::addRubies(30);
    // Taking 50 from 30 stops at 0 instead of going to -20, and still posts, which makes two posts
    // in all.
    MergeConfig::addRubies(-50);
    EXPECT_EQ(MergeConfig::getRubies(), 0);
    EXPECT_EQ(rubyPosts, 2);

    MergeConfig::change(65, 1);
    EXPECT_EQ(planeSeen, 1);

    MergeConfig::set(58, 1);
    MergeConfig::set(58, 1); // the same value: nothing
    EXPECT_EQ(itemPosts, 1);
    // Raised by hand first, so that the write to slot 60 can be seen to lower it.
    ItemMergeChest::bUpdate = true;
    MergeConfig::set(60, 2);
    EXPECT_FALSE(ItemMergeChest::bUpdate);
    EXPECT_EQ(chestPosts, 1);
}

TEST_F(MergeModelTest, TheRubyMarketDrawsItsFixedOffersAndNeverSellsBelowZero)
{
    const auto offers = MergeConfig::getRubyMarketOffers();
    // The fields run type, level, stock, percent, currency, price. Offer 0 is one (26, 1) at price
    // 0, the same in each draw.
    EXPECT_EQ(offers[0], (RubyMarketOffer{26, 1, 1, 0, 0, 0}));
    EXPECT_EQ(offers[4].type, 27);
    EXPECT_EQ(offers[4].level, 1);
    EXPECT_EQ(offers[4].stock, 2);
    EXPECT_EQ(offers[4].currency, 2);
    EXPECT_EQ(offers[4].price, 127);
    EXPECT_GE(offers[4].percent, 30);
    EXPECT_LE(offers[4].percent, 80);
    // Offers 0 and 4 are fixed; these six are drawn at random, so only their ranges and the price
    // that goes with the level can be checked.
    for (size_t k : {1u, 2u, 3u, 5u, 6u, 7u})
    {
        SCOPED_TRACE(k);
        const RubyMarketOffer& o = offers[k];
        EXPECT_GE(o.type, 1);
        EXPECT_LE(o.type, 8);
        EXPECT_GE(o.level, 3);
        EXPECT_LE(o.level, 6);
        EXPECT_GE(o.stock, 3);
        EXPECT_LE(o.stock, 5);
        const int coins[] = {8000, 14000, 25000, 45000};
        const int rubies[] = {16, 32, 65, 120};
        // Levels 3 to 6 index the price lists from 0: a level 5 offer costs 25000 in currency 1
        // and 65 in the other.
        EXPECT_EQ(o.price, (o.currency == 1 ? coins : rubies)[o.level - 3]);
    }
    EXPECT_EQ(MergeConfig::getRubyMarketOffers(), offers); // drawn once

    // The single piece in stock is sold here. The second call finds 0, answers false and leaves
    // the stock at 0 instead of -1.
    EXPECT_TRUE(MergeConfig::markRubyOfferBought(26, 1));
    EXPECT_EQ(MergeConfig::getRubyMarketOffers()[0].stock, 0);
    EXPECT_FALSE(MergeConfig::markRubyOfferBought(26, 1));
    EXPECT_EQ(MergeConfig::getRubyMarketOffers()[0].stock, 0);

    // The refresh falls on the local clock's next six-hour block, one minute past the hour.
    const int left = MergeConfig::getRubyMarketSecondsLeft();
    EXPECT_EQ(left, (12 % 6) * 3600 + 61 * 60);
    // The slot keeps the moment of the refresh, not the time left, so the seconds left are counted
    // from the current time.
    EXPECT_EQ(MergeConfig::get(EMergeConfig::RubyMarketRefresh), getGameTime() + left);
}

TEST_F(MergeModelTest, ThePlateListAppendsPairsAndDropsAnOddTail)
{
    MergeConfig::addItemsToPlate(26, 2);
    MergeConfig::addItemsToPlate(26, 2);
    // The same item added twice stays as two pairs of type and level; equal pairs are not merged
    // into one.
    EXPECT_EQ(Store::shared().getString("merge_add_items"), "26*2*26*2");
    Store::shared().setString("merge_add_items", "3*4*5");
    // Three numbers make one whole pair, (3, 4). The 5 has no level and is dropped.
    EXPECT_EQ(MergeConfig::getPlateAddItems(), (std::vector<MergeItemData>{{3, 4}}));
    MergeConfig::clearPlateAddItems();
    EXPECT_TRUE(MergeConfig::getPlateAddItems().empty());
}

TEST_F(MergeModelTest, TheWelcomeOpensFromLevel32AfterTheHelp)
{
    // Three things must hold together: level 32 or more, the guide at 2, and the welcome not shown
    // yet. The steps below break one at a time.
    setLevel(32);
    EXPECT_FALSE(MergeConfig::isMergeEntryOpen()); // "merge_guide" still 0
    Store::shared().setInt("merge_guide", 2);
    EXPECT_TRUE(MergeConfig::isMergeEntryOpen());
    setLevel(31);
    EXPECT_FALSE(MergeConfig::isMergeEntryOpen());
    // The level goes back to 32, so that only the shown flag can turn the next answer to false.
    setLevel(32);
    MergeConfig::set(EMergeConfig::WelcomeShown, 1);
    EXPECT_FALSE(MergeConfig::isMergeEntryOpen());
    EXPECT_EQ(MergeConfig::season(), 0);
    EXPECT_EQ(MergeConfig::getCollectionSetCount(), 16);
}

TEST_F(MergeModelTest, IconPathsPricesAndRewardItems)
{
    // Chains 23 and 24 load from the configuration folder and the others here from runtime. Chain
    // 16 has no name part in its file, and a chain outside the tables falls back to the null
    // picture.
    EXPECT_EQ(NodeMergeItem::getIconPath(23, 4), "configuration/rollerskating/23_wild14.png");
    EXPECT_EQ(NodeMergeItem::getIconPath(24, 2), "configuration/rollerskating/24_wild22.png");
    EXPECT_EQ(NodeMergeItem::getIconPath(17, 1), "runtime/rollerskating/17_schoolsupplies1.png");
    EXPECT_EQ(NodeMergeItem::getIconPath(1, 3), "runtime/rollerskating/1_sand3.png");
    EXPECT_EQ(NodeMergeItem::getIconPath(16, 3), "runtime/rollerskating/16_3.png");
    EXPECT_EQ(NodeMergeItem::getIconPath(0, 0), "runtime/rollerskating/null.png");
    EXPECT_EQ(NodeMergeItem::getIconPath(99, 1), "runtime/rollerskating/null.png");
    EXPECT_EQ(NodeMergeItem::getBirthData(26, 5), nullptr);
    EXPECT_TRUE(NodeMergeItem::canPromote(16));
    EXPECT_FALSE(NodeMergeItem::canPromote(22));
    // An item with no counterpart on the board gives the default pair instead of failing, while
    // items 40 and 51 map to level 3 of chains 26 and 27.
    EXPECT_EQ(NodeMergeItem::getMergeData(GameItem(45)), (MergeItemData{}));
    EXPECT_EQ(NodeMergeItem::getMergeData(GameItem(40)), (MergeItemData{26, 3}));
    EXPECT_EQ(NodeMergeItem::getMergeData(GameItem(51)), (MergeItemData{27, 3}));
    EXPECT_EQ(NodeMergeItem::getCoinsReward(3), 80);
    EXPECT_EQ(NodeMergeItem::getCoinsReward(8), 10);
    EXPECT_EQ(NodeMergeItem::getBuyPrice(16), 6400000);
    EXPECT_EQ(NodeMergeItem::getSellPrice(17), 0);
    // A draw above the percents of (26, 1) gives nothing.
    EXPECT_EQ(NodeMergeItem::drawProduct(*NodeMergeItem::getBirthItems(26, 1), 99), (MergeItemData{}));
    // 98 is the last draw that still gives a product, so this call and the one before it fix the
    // edge from both sides.
    EXPECT_EQ(NodeMergeItem::drawProduct(*NodeMergeItem::getBirthItems(26, 1), 98), (MergeItemData{22, 3}));
}

TEST_F(MergeModelTest, EveryGeneratorProducesItemsTheBoardCanHold)
{
    // The level loop runs at least once, so a chain whose last level is 0 still has its level 1
    // looked up.
    for (int type = 1; type <= NodeMergeItem::kChainCount; ++type)
        for (int level = 1; level <= std::max(1, NodeMergeItem::getMaxLevel(type)); ++level)
        {
            const MergeBirthData* record = NodeMergeItem::getBirthData(type, level);
            const MergeBirthItems* table = NodeMergeItem::getBirthItems(type, level);
            // The record and the product table describe the same generator, so a level must have
            // both or neither.
            EXPECT_EQ(record == nullptr, table == nullptr) << type << "," << level;
            if (table == nullptr)
                continue;
            int sum = 0;
            for (const MergeBirthItem& product : table->items)
            {
                EXPECT_TRUE(NodeMergeItem::isValidItem(product.type, product.level))
                    << type << "," << level << " makes " << product.type << "," << product.level;
                sum += product.percent;
            }
            // The sum may stay below 100; what is left is the chance that a draw gives nothing.
            // Above 100 the last products could not come up at their full percent.
            EXPECT_LE(sum, 100) << type << "," << level;
            EXPECT_GT(record->charges, 0);
            // A generator that starts without charges needs a cool-down to get its first ones, or
            // it would never produce.
            EXPECT_TRUE(record->startsCharged || record->coolDown > 0) << type << "," << level;
        }
    for (int type = 1; type <= NodeMergeItem::kChainCount; ++type)
        for (int level = 1; level <= 16; ++level)
            if (NodeMergeItem::isBubbleResult(type, level))
            {
                EXPECT_TRUE(NodeMergeItem::isValidItem(type, level)) << type << "," << level;
            }
}

TEST_F(MergeModelTest, BubbleTimersLoadInGroupsOfThreeAndExpire)
{
    // A timer is column, row and end time. Four numbers give one timer, and the 3 left over is
    // dropped.
    Store::shared().setString("merge_bubbles", "1*2*100*3");
    NodeMergeItem::loadBubbles();
    ASSERT_EQ(NodeMergeItem::bubbleTimers().size(), 1u);
    EXPECT_EQ(NodeMergeItem::bubbleTimers()[0].col, 1);
    EXPECT_EQ(NodeMergeItem::bubbleTimers()[0].endTime, 100);
    EXPECT_EQ(NodeMergeItem::getBubbleLeft(1, 2), 0); // long past

    const int now = getGameTime();
    // Three timers around the limits: 30 s ahead is running, 61 s ahead is more than a bubble can
    // last, and the third ended a second ago.
    Store::shared().setString("merge_bubbles", "0*0*" + std::to_string(now + 30) + "*1*1*" + std::to_string(now + 61) +
                                                   "*2*2*" + std::to_string(now - 1));
    NodeMergeItem::loadBubbles();
    EXPECT_EQ(NodeMergeItem::getBubbleLeft(0, 0), 30);
    EXPECT_EQ(NodeMergeItem::getBubbleLeft(1, 1), 0); // over 60 s ahead: a clock turned back
    NodeMergeItem::removeExpiredBubbles();
    // Expiring also rewrites the store. The timer too far ahead goes together with the ended one,
    // and only the first is kept.
    EXPECT_EQ(Store::shared().getString("merge_bubbles"), "0*0*" + std::to_string(now + 30));

    // Text that cannot be read must also clear the timer still loaded from the step before, not
    // just add none.
    Store::shared().setString("merge_bubbles", "garbage*x");
    NodeMergeItem::loadBubbles();
    EXPECT_TRUE(NodeMergeItem::bubbleTimers().empty());
}

TEST_F(MergeModelTest, TheClockOpensAtLevel23AndStartsARunADayAfterTheLast)
{
    // All expected times are built from this one reading and compared exactly, so the game clock
    // must stand still during the test.
    const int now = getGameTime();
    struct Case
    {
        const char* name;
        int level;
        double end; // 0: unset
        // What getSecondsLeft returns: the seconds of the run, or -1 when there is none.
        int answer;
        bool newRun;
    };
    // A run that ended is followed by a pause: 10 s after the end the answer is -1, a day after it
    // a new run starts. An end that no run could have set, too far ahead or negative, starts one
    // at once. Below level 23 nothing starts.
    const Case cases[] = {
        {"closed below level 23", 22, 0, -1, false},
        {"never started", 23, 0, LayerMergeEntry::kRunSeconds, true},
        {"running", 30, now + 1000.0, 1000, false},
        {"over 10 s ago", 30, now - 10.0, -1, false},
        {"over a day ago", 30, now - 86400.0, LayerMergeEntry::kRunSeconds, true},
        {"further than a run ahead", 30, now + 5184001.0, LayerMergeEntry::kRunSeconds, true},
        {"garbage end", 30, -7.5, LayerMergeEntry::kRunSeconds, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        setLevel(c.level);
        Store::shared().setDouble("merge_endtime", c.end);
        // Something of every store that a new run empties.
        Store::shared().setString("merge_plate", "1*1*");
        Store::shared().setString("merge_storage", "5*3");
        Store::shared().setInt("merge_build_index", 2);
        Store::shared().setString("merge_order_datas", "45*1*1*1*1*1");
        Store::shared().setInt("merge_chest_count1", 4);
        MergeConfig::set(EMergeConfig::Rubies, 20);
        // Read after the setup of each row, because every row with a new run raises the count by
        // one.
        const int resets = MergeConfig::get(EMergeConfig::ResetCount);

        // Asking for the time left is what starts a new run, so the stores may be read only after
        // this call.
        EXPECT_EQ(LayerMergeEntry::getSecondsLeft(), c.answer);
        const double end = Store::shared().getDouble("merge_endtime", 0);
        if (c.newRun)
        {
            EXPECT_EQ(end, double(now + LayerMergeEntry::kRunSeconds));
            EXPECT_EQ(Store::shared().getString("merge_plate"), "");
            EXPECT_EQ(Store::shared().getString("merge_storage"), "");
            EXPECT_EQ(Store::shared().getInt("merge_build_index", -1), 0);
            EXPECT_EQ(Store::shared().getString("merge_order_datas"), "");
            EXPECT_EQ(ItemMergeChest::count(1), 0);
            // The new run does not leave the chests at zero: it empties kind 1, which held 4, and
            // sets kind 0 to 2.
            EXPECT_EQ(ItemMergeChest::count(0), 2);
            EXPECT_EQ(MergeConfig::getRubies(), 0);
            EXPECT_EQ(MergeConfig::get(EMergeConfig::ResetCount), resets + 1);
        }
        else
        {
            // Without a new run the question must change nothing, not even an end time that has
            // already passed.
            EXPECT_EQ(end, c.end);
            EXPECT_EQ(Store::shared().getString("merge_plate"), "1*1*");
            EXPECT_EQ(MergeConfig::getRubies(), 20);
        }
    }
}

TEST_F(MergeModelTest, TheEntryOpensByItselfWithFiveChestsOnceEvery541Seconds)
{
    // Adds the difference, so kind 0 ends at four whatever the fixture left there. That is one
    // short of the five needed.
    ItemMergeChest::addChests(4 - ItemMergeChest::count(0), 0);
    ItemMergeChest::addTickets(14);
    EXPECT_FALSE(LayerMergeEntry::shouldShowEntry());
    // The 15th ticket counts as the missing fifth chest, 14 do not.
    ItemMergeChest::addTickets(1);
    EXPECT_TRUE(LayerMergeEntry::shouldShowEntry());
    Store::shared().setInt("merge_showtime", getGameTime() - 540);
    EXPECT_FALSE(LayerMergeEntry::shouldShowEntry());
    Store::shared().setInt("merge_showtime", getGameTime() - 541);
    EXPECT_TRUE(LayerMergeEntry::shouldShowEntry());

    // A negative stored count reads as 0, and adding starts from that 0: the result is 3 and not
    // -6.
    Store::shared().setInt("merge_ticket", -9);
    EXPECT_EQ(ItemMergeChest::getTickets(), 0);
    ItemMergeChest::addTickets(3);
    EXPECT_EQ(ItemMergeChest::getTickets(), 3);
}

} // namespace

TEST_F(MergeModelTest, BuyingOneOfTwoEqualOffersLowersOnlyThatOne)
{
    // Offers 2 and 6 sell the same item: buying offer 6 leaves offer 2's stock alone.
    std::vector<int> slots(MergeConfig::kConfigCount, 0);
    slots[1] = 26;
    // Same chain and level but different stock, currency and price, so the checks can tell which
    // of the two was lowered.
    const int offer[2][6] = {{3, 4, 5, 20, 2, 32}, {3, 4, 3, 40, 1, 14000}};
    for (int f = 0; f < 6; ++f)
    {
        // Offers start at slot 1 and take six slots each: offer 2 fills slots 13 to 18 and offer 6
        // slots 37 to 42.
        slots[size_t(1 + 6 * 2 + f)] = offer[0][f];
        slots[size_t(1 + 6 * 6 + f)] = offer[1][f];
    }
    Store::shared().setString("merge_config", StarList::format(slots));
    // Drops the values in memory, so the hand-made market is read from the store.
    MergeConfig::unload();

    EXPECT_TRUE(MergeConfig::markRubyOfferBought(6));
    auto offers = MergeConfig::getRubyMarketOffers();
    EXPECT_EQ(offers[2].stock, 5);
    EXPECT_EQ(offers[6].stock, 2);
    // Without an index the first offer of that item with stock is the one lowered.
    EXPECT_TRUE(MergeConfig::markRubyOfferBought(3, 4));
    offers = MergeConfig::getRubyMarketOffers();
    EXPECT_EQ(offers[2].stock, 4);
    EXPECT_EQ(offers[6].stock, 2);
    // An index outside the market lowers nothing.
    EXPECT_FALSE(MergeConfig::markRubyOfferBought(8));
    EXPECT_FALSE(MergeConfig::markRubyOfferBought(-1));
    EXPECT_EQ(MergeConfig::getRubyMarketOffers(), offers);
    MergeConfig::unload();
    EXPECT_EQ(MergeConfig::getRubyMarketOffers(), offers); // saved
}

TEST_F(MergeModelTest, TheSeasonAnswersZeroUnlessATestSwitchesItOn)
{
    EXPECT_EQ(MergeConfig::season(), 0);
    MergeConfig::seasonForTests = 1;
    EXPECT_EQ(MergeConfig::season(), 1);
    // The switch is a shared static and outlives the test object, so it is put back here.
    MergeConfig::seasonForTests = 0;
}
