// The merge screen's widgets on the headless stage: the chests and the tickets that make them,
// the daily video chest, the tips banner and the selected-item info bar.

#include "src/core/CoinBalance.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/ItemMergeDailyReward.h"
#include "src/core/ItemMergeTips.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeStore.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/NodeMergeItem.h"
#include "src/merge/NodeMergeItemInfoBar.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace
{

using testing_support::MergeTest;
using Store = eng::KeyValueStore;
using Panel = NodeMergeItemInfoBar::Panel;

class MergeHudTest : public MergeTest
{
protected:
    // Scans the full rectangle, including the corner without usable cells. That corner has to read
    // as empty, since the totals are compared with kUsableCells.
    static int itemCount(const LayerMergeBoard* board)
    {
        int n = 0;
        for (int row = 0; row < LayerMergeBoard::kRows; ++row)
            for (int col = 0; col < LayerMergeBoard::kCols; ++col)
                n += board->itemAt(col, row)->isEmpty() ? 0 : 1;
        return n;
    }
    // The number on the widget, which trails the stored count while chests fly or open; the tests
    // compare the two.
    static std::string shown(ItemMergeChest* chest) { return chest->countText()->text(); }
};

TEST_F(MergeHudTest, AFreshRunShowsTwoChestsOfKindZeroOnly)
{
    LayerMergeEntry* entry = openEntry();
    EXPECT_TRUE(entry->chest(0)->root()->isVisible());
    // No count is stored by this test, so two chests is what a new run starts with.
    EXPECT_EQ(shown(entry->chest(0)), "x2");
    for (int kind = 1; kind < 4; ++kind)
        EXPECT_FALSE(entry->chest(kind)->root()->isVisible()) << kind;
}

TEST_F(MergeHudTest, TicketsBecomeChestsWrittenWithTheTicketsAndShownAsTheyLand)
{
    Store::shared().setInt("merge_ticket", 37);
    LayerMergeEntry* entry = openEntry();
    // The exchange falls between 0.55 and 0.6 seconds after opening, so the tickets are still
    // whole here.
    stepSeconds(0.55);
    EXPECT_EQ(ItemMergeChest::getTickets(), 37);
    stepSeconds(0.05);
    // A chest costs 15 tickets: 37 pays for two and leaves 7, and the stored count goes from 2 to
    // 4 in the same step.
    EXPECT_EQ(ItemMergeChest::getTickets(), 7);
    EXPECT_EQ(ItemMergeChest::count(0), 4);
    EXPECT_EQ(shown(entry->chest(0)), "x2"); // the chests are still flying
    stepSeconds(1.25);
    EXPECT_EQ(shown(entry->chest(0)), "x4");
}

TEST_F(MergeHudTest, ClosingDuringTheTicketFlightKeepsTheChests)
{
    Store::shared().setInt("merge_ticket", 30);
    LayerMergeEntry* entry = openEntry();
    // Late enough for the tickets to be spent, too early for the chests to have landed.
    stepSeconds(0.7);
    entry->removeFromParent();
    stepFrames(2);
    EXPECT_EQ(ItemMergeChest::getTickets(), 0);
    EXPECT_EQ(ItemMergeChest::count(0), 4);
    // The shown count has to catch up although the widget left in mid-flight, or the next screen
    // would open with the old number.
    EXPECT_EQ(ItemMergeChest::shownCount(0), 4);
}

TEST_F(MergeHudTest, AChestNeedsItsFreeCellsAndAFastDoubleTapOpensOne)
{
    // Leaves five free cells, one fewer than the six items a chest drops.
    storePlate({}, LayerMergeBoard::kUsableCells - 5);
    LayerMergeEntry* entry = openEntry();
    ItemMergeChest* chest = entry->chest(0);
    tapNode(chest->button());
    stepFrames(2);
    // The refused chest explains itself with a tip and changes neither the count nor the board.
    EXPECT_EQ(ItemMergeTips::contentString, LangText::getStringById(446));
    EXPECT_EQ(ItemMergeChest::count(0), 2);
    EXPECT_EQ(itemCount(entry->board()), LayerMergeBoard::kUsableCells - 5);

    // With room for six, two taps in a row drop six items once.
    entry->board()->removeItemAt(0, 0);
    // Removing one item made the sixth free cell, so the drop fills the board exactly: the 5 free
    // cells plus 1.
    tapNode(chest->button());
    stepFrames(2);
    tapNode(chest->button());
    stepFrames(2);
    EXPECT_EQ(itemCount(entry->board()), LayerMergeBoard::kUsableCells);
    // One chest is gone, not two: the second tap came while the first opening was still under way.
    EXPECT_EQ(ItemMergeChest::count(0), 1);
    // The stored count is already 1, but the label waits for the opening to end.
    EXPECT_EQ(shown(chest), "x2");
    stepSeconds(1.8);
    EXPECT_EQ(shown(chest), "x1");
    EXPECT_TRUE(chest->button()->isEnabled());
}

TEST_F(MergeHudTest, TheHighestKindShowsAndTheNextShowsOnceItsCountHasFallen)
{
    // Kinds 2 and 0 both have chests, and the higher kind takes the place on the screen.
    Store::shared().setInt(ItemMergeChest::countKey(2), 1);
    Store::shared().setInt(ItemMergeChest::countKey(0), 3);
    storePlate({});
    LayerMergeEntry* entry = openEntry();
    EXPECT_TRUE(entry->chest(2)->root()->isVisible());
    EXPECT_FALSE(entry->chest(0)->root()->isVisible());
    entry->chest(2)->open();
    // After one second the kind 2 chest still shows although its stored count is 0; the change to
    // kind 0 comes before 1.9 seconds.
    stepSeconds(1.0);
    EXPECT_TRUE(entry->chest(2)->root()->isVisible());
    EXPECT_EQ(ItemMergeChest::count(2), 0);
    stepSeconds(0.9);
    EXPECT_FALSE(entry->chest(2)->root()->isVisible());
    EXPECT_TRUE(entry->chest(0)->root()->isVisible());
    EXPECT_EQ(shown(entry->chest(0)), "x3");
}

TEST_F(MergeHudTest, NoChestLeftOpensTheSeasideStore)
{
    Store::shared().setInt(ItemMergeChest::countKey(0), 0);
    LayerMergeEntry* entry = openEntry();
    // Opening with a count of 0 goes to the store instead of dropping items.
    entry->chest(0)->open();
    stepFrames(1);
    EXPECT_NE(entry->childByName("LayerMergeStoreSeaside"), nullptr);
}

TEST_F(MergeHudTest, TheDailyVideoChestWaitsTwentySecondsAfterTheLastChestChange)
{
    Store::shared().setInt(ItemMergeChest::countKey(0), 0);
    RewardedVideo::isReady = true;
    LayerMergeEntry* entry = openEntry();
    ItemMergeDailyReward* daily = entry->dailyReward();
    EXPECT_FALSE(daily->root()->isVisible());
    // A kind 0 chest stays on the screen even at a count of 0, until the daily chest takes its
    // place.
    EXPECT_TRUE(entry->chest(0)->root()->isVisible());
    // Moves the clock past the twenty seconds without running frames; the second stepped next lets
    // the widgets notice it.
    eng::Clock::advance(21);
    stepSeconds(1.0);
    EXPECT_TRUE(daily->root()->isVisible());
    EXPECT_EQ(daily->countText()->text(), LangText::getString("hit_merge.csv", 66) + " 0/10");
    EXPECT_FALSE(entry->chest(0)->root()->isVisible());
    // Ten taken today: no more; the next day starts again at 0.
    MergeConfig::set(EMergeConfig::VideoChestsToday, 10);
    EXPECT_FALSE(ItemMergeDailyReward::isAvailable());
    eng::Clock::advance(86400);
    // Called for its effect, so the result is dropped: asking on a new day is what sets the day's
    // count back to 0.
    ItemMergeDailyReward::isAvailable();
    EXPECT_EQ(MergeConfig::get(EMergeConfig::VideoChestsToday), 0);
}

// --- the info bar ---------------------------------------------------------------------------

TEST_F(MergeHudTest, TheInfoBarSellsAnItemForItsPrice)
{
    storePlate({{{3, 2}, {24, 3}}});
    LayerMergeEntry* entry = openEntry();
    NodeMergeItemInfoBar* bar = entry->infoBar();
    EXPECT_EQ(bar->shownPanel(), Panel::Default);
    EXPECT_FALSE(bar->infoButton()->isVisible());
    EXPECT_EQ(bar->panelText(Panel::Default, 2364)->text(), LangText::getStringById(390));

    LayerMergeBoard* board = entry->board();
    // Selects through the board without a touch; the bar follows on updateView().
    board->setSelection({3, 2});
    board->updateView();
    EXPECT_EQ(bar->selected(), board->itemAt(3, 2));
    EXPECT_EQ(bar->shownPanel(), Panel::Item);
    EXPECT_EQ(bar->salePrice()->text(), "80");
    const int coins = CoinBalance::count();
    tapNode(bar->button(1));
    stepFrames(2);
    EXPECT_EQ(CoinBalance::count(), coins + 80);
    EXPECT_TRUE(board->itemAt(3, 2)->isEmpty());
    // Two numbers a cell, nine cells a row: (3, 2) starts at 2 * (2 * 9 + 3) = 42, and a 0 there
    // means the cell was saved as empty.
    EXPECT_EQ(savedPlate()[size_t(2 * (2 * 9 + 3))], 0);
    EXPECT_EQ(bar->shownPanel(), Panel::Default);

    // A level-4 item of chain 24 is a wild stone and is not for sale.
    board->placeInFirstFreeCell(24, 4, 0, 0, 0, 0, 0);
    // The sale left the board empty, so the first free cell is (0, 0), which is selected next.
    board->setSelection({0, 0});
    board->updateView();
    EXPECT_EQ(bar->shownPanel(), Panel::WildStone);
}

TEST_F(MergeHudTest, ABubbleItemOffersTwoVideosADayThenTheCoinPrice)
{
    storePlate({});
    RewardedVideo::isReady = true;
    // Yesterday's limit is used up. The day stored below no longer matches, so the count has to
    // fall to 0 when the bar asks.
    MergeConfig::set(EMergeConfig::VideoItemsToday, 2);
    MergeConfig::set(EMergeConfig::VideoItemsDay, getDayOfYear() - 1);
    LayerMergeEntry* entry = openEntry();
    NodeMergeItem* bubble = entry->board()->addBubbleItem(5, 3);
    ASSERT_NE(bubble, nullptr);
    NodeMergeItemInfoBar* bar = entry->infoBar();
    bar->selectItem(bubble, bubble->col(), bubble->row());
    EXPECT_EQ(bar->shownPanel(), Panel::Video);
    EXPECT_EQ(bar->panelText(Panel::Video, 6976)->text(), LangText::getString("hit_merge.csv", 66) + " 0/2");
    EXPECT_EQ(MergeConfig::get(EMergeConfig::VideoItemsToday), 0);
    // The panel is worked out from the current count, so this change shows without selecting the
    // bubble again.
    MergeConfig::set(EMergeConfig::VideoItemsToday, 2);
    EXPECT_EQ(bar->shownPanel(), Panel::BubbleBuy);

    // The video button opens the offer for that item.
    MergeConfig::set(EMergeConfig::VideoItemsToday, 1);
    // With one of two videos taken the Video panel is back, and its button works.
    tapNode(bar->button(3));
    stepFrames(2);
    EXPECT_NE(entry->childByName(getTableString(1450)), nullptr);
}

TEST_F(MergeHudTest, TheFirstBubbleOfAMergeBringsTheItemPurchaseGuideOnce)
{
    // The guide's text is read from the language table.
    struct Texts
    {
        // The table is loaded for this test only. The destructor unloads it even when a failed
        // ASSERT leaves the test early.
        Texts() { LangText::readLanguageTable(); }
        ~Texts() { LangText::reset(); }
    } texts;
    // Two pairs of (3, 5): each merge makes a (3, 6), which releases a bubble item.
    storePlate({{{0, 0}, {3, 5}}, {{1, 0}, {3, 5}}, {{0, 2}, {3, 5}}, {{1, 2}, {3, 5}}});
    LayerMergeEntry* entry = openEntry();
    // The map's overlay lies above the merge screen.
    TutorialGuideLayer* guide = TutorialGuideLayer::create();
    scene()->addChild(guide, 1, "TutorialGuideLayer");
    LayerMergeBoard* board = entry->board();
    const auto cell = [board](int col, int row) { return board->toWorld(LayerMergeBoard::getCellPosition(col, row)); };
    // Searches the board afresh on each call, so the result follows the merges made in between.
    const auto bubbles = [board]
    {
        std::vector<NodeMergeItem*> found;
        for (int row = 0; row < LayerMergeBoard::kRows; ++row)
            for (int col = 0; col < LayerMergeBoard::kCols; ++col)
                if (board->itemAt(col, row)->inBubble())
                    found.push_back(board->itemAt(col, row));
        return found;
    };

    // Dropping one (3, 5) on the other makes the merge that releases the first bubble.
    drag(cell(0, 0), cell(1, 0));
    // front() is used on this list later, so its size is asserted and not just expected.
    ASSERT_EQ(bubbles().size(), 1u);
    EXPECT_FALSE(guide->isVisible()); // the bubble is still on its way to its cell
    stepSeconds(0.6);
    NodeMergeItem* bubble = bubbles().front();
    EXPECT_EQ(entry->infoBar()->selected(), bubble);
    // This test makes no video ready, and the bar offers the coin price instead.
    EXPECT_EQ(entry->infoBar()->shownPanel(), Panel::BubbleBuy);
    ASSERT_TRUE(guide->isVisible());
    // Were the table not loaded, the comparison below could match two empty texts.
    ASSERT_FALSE(LangText::getStringById(405).empty());
    EXPECT_EQ(guide->bubbleText()->text(), LangText::wrapTextLines(LangText::getStringById(405), 3));
    // The stored flag keeps the guide to a single showing, as the second merge below checks.
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("merge_buy_item_guide"), 1);
    // Any tap ends it, and the board takes touches again.
    tapNode(guide->tapCatcher());
    stepFrames(1);
    EXPECT_FALSE(guide->isVisible());

    // The second pair makes another bubble, and after the same wait the guide has to stay hidden.
    drag(cell(0, 2), cell(1, 2));
    stepSeconds(0.6);
    EXPECT_EQ(bubbles().size(), 2u);
    EXPECT_FALSE(guide->isVisible());
}

TEST_F(MergeHudTest, AnEmptyGeneratorsSpeedUpCostsRubiesByTheCoolDownLeft)
{
    storePlate({{{2, 2}, {17, 1}}});
    LayerMergeEntry* entry = openEntry();
    NodeMergeItem* generator = entry->board()->itemAt(2, 2);
    ASSERT_NE(generator->birthData(), nullptr);
    // One time is used for the state and the costs, so a clock tick in between can't shift the
    // result.
    const int now = getGameTime();
    // Empties the generator and sets the end of its cool-down 3600 seconds ahead.
    generator->setGeneratorState(false, 0, now + 3600, false, 0, 0);
    EXPECT_EQ(NodeMergeItemInfoBar::speedUpCost(generator, now), 2);
    // Near the end of a cool-down the cost comes out as 0.
    EXPECT_EQ(NodeMergeItemInfoBar::speedUpCost(generator, now + 3600 - 800), 0);

    NodeMergeItemInfoBar* bar = entry->infoBar();
    bar->selectItem(generator, 2, 2);
    EXPECT_EQ(bar->shownPanel(), Panel::CoolDown);
    EXPECT_EQ(bar->speedUpText()->text(), "2");
    // One ruby against a cost of 2: the tap must open the store and leave the ruby unspent.
    MergeConfig::addRubies(1);
    touchTap(bar->button(4));
    stepFrames(2);
    EXPECT_EQ(MergeConfig::getRubies(), 1);
    // The store popup has to go before the button can be tapped again.
    closePopup(entry, LayerMergeStore::kNodeName); // nothing bought there
    MergeConfig::addRubies(1);
    touchTap(bar->button(4));
    // The second ruby makes up the price of 2, so both are spent and the generator is full again
    // at once.
    EXPECT_EQ(MergeConfig::getRubies(), 0);
    EXPECT_EQ(generator->charges(), generator->birthData()->charges);
    // With its charges back the generator has no cool-down to offer, and the bar returns to its
    // default panel.
    EXPECT_EQ(bar->shownPanel(), Panel::Default);
}

} // namespace
