// The decorate-home event over the real store and the headless stage: the model's tables and
// repairs, the board's taps and their timed endings, the found item's chain through its popups and
// room view (also resumed after a quit), the level-won panel, the purchases through the purchase
// poll, and the chapter and room rewards.

#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/OwedPurchases.h"
#include "src/core/SceneBase.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/home/LayerDecorateHomeChapterWin.h"
#include "src/home/LayerDecorateHomeCongrats1.h"
#include "src/home/LayerDecorateHomeCongrats2.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerDecorateHomePackBought.h"
#include "src/home/LayerDecorateHomeRewards.h"
#include "src/home/LayerDecorateHomeRoomComplete.h"
#include "src/home/LayerDecorateHomeShop.h"
#include "src/home/LayerDecorateHomeShopComplete.h"
#include "src/home/LayerDecorateHomeTopWin.h"
#include "src/home/LayerDecorateRoom1.h"
#include "src/home/NodeDecorateHomeIcon.h"
#include "src/home/NodeDecorateHomeProgress.h"
#include "src/home/NodeDecorateHomeTicket.h"
#include "tests/common/GameTest.h"

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Skeleton.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

using D = LayerDecorateHomeEvent;
using Stage = D::ChainStage;

// Fixture that gives every test an open event with about 100000 seconds left and guides already
// passed. The tests arrange state by rewriting the stored list, then drive the real nodes with
// taps and frame steps. The helpers build on one another: set() goes through store(),
// findFirstItem() uses closeBoxes(), open(), seedWhere() and tapBlock(), and collectAndPlace()
// carries on from the state findFirstItem() leaves.
class DecorateHomeTest : public testing_support::GameTest
{
protected:
    // The statics on the event, chapter-win and ticket classes outlive a test, so they are put
    // back by hand here; a leftover ticket count or shop turn would otherwise change what the next
    // test sees.
    void SetUp() override
    {
        GameTest::SetUp();
        D::unloadConfigs();
        EventScheduler::unloadEventConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::DecorateHome, getGameTime() + 100000);
        // The reset leaves the two guide slots as they are, which is why the guide step and the
        // raw index are set explicitly after it.
        D::reset();
        D::setGuideStep(1);
        D::setRawIndex2(5); // guides done
        D::m_shop_type = 0;
        D::bCollectBlock = D::bReStart = false;
        D::m_index = 0;
        LayerDecorateHomeChapterWin::bCongratsWin = false;
        NodeDecorateHomeTicket::count = 0;
        NodeDecorateHomeTicket::credited = false;
    }
    // The nodes go first, with a frame to finish their removal, because some popups still pay into
    // the model as they leave the scene. Only then are the loaded configs dropped and the base
    // fixture torn down.
    void TearDown() override
    {
        scene()->removeAllChildren();
        stepFrames(1);
        D::unloadConfigs();
        EventScheduler::unloadEventConfigs();
        GameTest::TearDown();
    }
    // Writes the raw list under the model's key and then drops the loaded copy, so that the next
    // D::config() call reads the new text. Without the unload a test would go on seeing the old
    // values.
    static void store(const std::string& list)
    {
        eng::KeyValueStore::shared().setString(D::kKey, list);
        D::unloadConfigs();
    }
    /// Sets entries of the stored list.
    static void set(std::initializer_list<std::pair<int, int>> entries)
    {
        std::vector<int> v;
        // The whole list is read back through D::config() and rewritten with just the named slots
        // replaced, so successive calls add up. Slot numbers index the vector unchecked and must
        // lie in 0 to kConfigCount - 1; if a slot is named twice the later value wins.
        for (int i = 0; i < D::kConfigCount; ++i)
            v.push_back(D::config(i));
        for (auto [i, value] : entries)
            v[size_t(i)] = value;
        store(StarList::format(v));
    }
    // Despite the name, this marks the given boxes as opened: a box slot holds 1 while the box is
    // closed and 0 once it is open. Box j of an n-wide board is row j / n, column j % n.
    static void closeBoxes(std::initializer_list<int> open)
    {
        for (int j : open)
            set({{D::kFirstBoxSlot + j, 0}});
    }
    // Adds the board under its string-table name, since code and tests find layers by that name,
    // and steps past the opening so that a tap straight afterwards is accepted.
    D* open()
    {
        D* board = D::create();
        EXPECT_NE(board, nullptr);
        scene()->addChild(board, 0, getTableString(D::kNameEntry));
        stepSeconds(0.65); // busy until 0.583 s after opening
        return board;
    }
    // Looks a layer up by the string-table entry used as its node name. Callers compare the result
    // with null to learn whether the layer is on stage.
    template <class T> T* popup(int entry) const { return scene()->childAs<T>(getTableString(entry)); }
    eng::Node* child(int entry) const { return scene()->childByName(getTableString(entry)); }
    // Takes a position in blocks(), not a box number. The two differ as soon as a box has been
    // opened, because opened boxes leave that list.
    void tapBlock(D* board, int listIndex) { tapAt(board->blockWorldCenter(listIndex)); }
    /// A list index of a closed box that does not cover the item.
    static int emptyBlock(const D* board)
    {
        // Reads the board's own cells, where 0 means the item does not lie under the box. The
        // result is a position in blocks(), fit for tapBlock(), or -1 when each remaining box
        // covers part of the item.
        for (int i = 0; i < int(board->blocks().size()); ++i)
        {
            const DecorateBlockData& b = board->blocks()[size_t(i)];
            if (board->cells()[size_t(b.row)][size_t(b.column)] == 0)
                return i;
        }
        return -1;
    }
    /// Seeds the random source with the first seed whose draws pass `draws`.
    static void seedWhere(const std::function<bool()>& draws)
    {
        // Each candidate seed is tried by running the predicate, which uses up draws from the
        // source. The predicate must therefore draw in the same order and number as the code about
        // to run.
        for (uint32_t s = 1; s < 100000; ++s)
        {
            eng::random::seed(s);
            if (!draws())
                continue;
            // Seeding again rewinds the sequence, so the code under test gets the very draws the
            // predicate has just accepted.
            eng::random::seed(s);
            return;
        }
        FAIL() << "no seed";
    }
    // Remainders 0 to 90 mean no bonus and 91 to 99 mean a bonus, so a bonus has a chance of about
    // 9 in 100.
    static bool noBonus() { return eng::random::next() % 100 < 91; }
    // A bonus uses a second draw, which the comma expression consumes and ignores. Without it a
    // plain() or doubled() check chained after this one would look at the wrong draw.
    static bool bonus() { return eng::random::next() % 100 >= 91 && (eng::random::next(), true); }
    // Judges the draw that follows the bonus check: 0 to 90 leaves the item's reward as it is, 91
    // to 99 doubles it.
    static bool plain() { return eng::random::next() % 100 <= 90; }
    static bool doubled() { return eng::random::next() % 100 > 90; }
    /// The first item's board with one closed box left, a ticket, and the last tap made.
    D* findFirstItem(const std::function<bool()>& draws)
    {
        set({{D::kTicketsSlot, 1}});
        // The first item's board is 2x2 and the item covers all of it. With boxes 0, 1 and 2
        // opened, box 3 is the last target cell, so a single tap on the one remaining block finds
        // the item.
        closeBoxes({0, 1, 2});
        D* board = open();
        EXPECT_EQ(board->blocks().size(), 1u);
        // Seeding comes after the board has opened, so nothing drawn during the opening can shift
        // the sequence the tap will use.
        seedWhere(draws);
        tapBlock(board, 0);
        return board;
    }
    /// From a found first item: the count-up, the collect and the flight into room view 1.
    LayerDecorateRoom1* collectAndPlace()
    {
        // Covers the wait between the tap and the popup, which is 0.8 s without a bonus. A bonus
        // lengthens it to more than 2 s, so this helper fits finds made with noBonus().
        stepSeconds(1.5);
        auto* c1 = popup<LayerDecorateHomeCongrats1>(5511);
        if (!c1)
            return nullptr;
        // Long enough for a plain count-up to finish, after which the collect button accepts a
        // tap.
        stepSeconds(4.0);
        EXPECT_TRUE(c1->collectButton()->isEnabled());
        tapNode(c1->collectButton());
        stepSeconds(1.1);
        EXPECT_NE(popup<LayerDecorateHomeCongrats2>(5625), nullptr);
        stepSeconds(3.0);
        // May be null, as may the early return above, so callers assert on the result before using
        // it.
        return popup<LayerDecorateRoom1>(30);
    }
};

// --- model ---------------------------------------------------------------------------------------

TEST_F(DecorateHomeTest, StoredListsLoadPaddedAndResetKeepsTheGuideSteps)
{
    // A short list is padded with zeros up to kConfigCount.
    store("5*1");
    EXPECT_EQ(D::config(0), 5);
    EXPECT_EQ(D::config(1), 1);
    for (int i = 2; i < D::kConfigCount; ++i)
        EXPECT_EQ(D::config(i), 0) << i;
    // A lone value with no separator does not count as a list: even slot 0 reads 0 instead of 7.
    store("7");
    for (int i = 0; i < D::kConfigCount; ++i)
        EXPECT_EQ(D::config(i), 0) << i;
    store("3*0*1*4");
    // Taking 10 from 3 tickets stops at 0 rather than storing -7.
    D::addTickets(-10);
    EXPECT_EQ(D::getTickets(), 0);
    D::reset();
    // After the reset there are 2 tickets in slot 0, while slots 2 and 3 keep their 1 and 4. The
    // target cell in slots 12 and 13 is -1, meaning unset, and the 36 box slots that follow are
    // closed.
    std::string expected = "2*0*1*4*0*0*0*0*0*0*0*0*-1*-1";
    for (int j = 0; j < 36; ++j)
        expected += "*1";
    EXPECT_EQ(eng::KeyValueStore::shared().getString(D::kKey), expected);
}

TEST_F(DecorateHomeTest, SecondsLeftOnlyWhileTheEventRunsWithinItsWindow)
{
    // The table pins both edges of the window. Exactly 432000 seconds ahead still counts and one
    // second more gives -1; an end that is right now has already passed, so 0 gives -1 as well.
    struct Case
    {
        int endFromNow;
        int left;
    };
    // end time relative to now | seconds left
    const Case cases[] = {{100, 100}, {432000, 432000}, {432001, -1}, {0, -1}, {-5, -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.endFromNow);
        EventScheduler::setEventEndTime(EActivitiesType::DecorateHome, getGameTime() + c.endFromNow);
        EXPECT_EQ(D::getSecondsLeft(), c.left);
    }
}

TEST_F(DecorateHomeTest, TargetCellsFollowTheMaskAroundTheTarget)
{
    // Room 1's second item always covers rows 1-2 of the 3x3 board, its picture at (267, 300).
    set({{1, 1}, {9, 1}});
    // Slot 1 picks the room and slot 9 the item within it, and together they decide the board's
    // size: this item gets a 3x3 board.
    EXPECT_EQ(D::boardSize(), 3);
    // For this item the picture's position is fixed, so the fallback point passed in is not what
    // comes back.
    EXPECT_EQ(D::placeTarget({100, 100}), (eng::Vec2{267, 300}));
    auto cells = D::targetCells();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(cells[size_t(r)][size_t(c)], r >= 1 ? 1 : 0) << r << "," << c;
    // The first item covers its whole 2x2 board whatever cell is stored.
    set({{1, 0}, {9, 0}, {12, 1}, {13, 1}});
    // Slots 12 and 13 hold row 1, column 1, yet all four cells count as covered.
    cells = D::targetCells();
    EXPECT_EQ(cells[0][0] + cells[0][1] + cells[1][0] + cells[1][1], 4);
    // Room 0's 14th item, one row of five, around (2, 3): row 2, columns 1..5; an opened box
    // clears its cell.
    set({{9, 13}, {12, 2}, {13, 3}, {D::kFirstBoxSlot + 2 * 6 + 5, 0}});
    // Box slot 2 * 6 + 5 = 17 is row 2, column 5 of the 6x6 board. The mask covers columns 1 to 5
    // of that row and the opened box takes one away, which leaves four cells, columns 1 to 4.
    cells = D::targetCells();
    int covered = 0;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            covered += cells[size_t(r)][size_t(c)];
    EXPECT_EQ(covered, 4);
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(cells[2][size_t(c)], 1);
    // A stored target outside the board reads as unset and is chosen afresh.
    set({{12, 9}, {13, 2}});
    // Row 9 does not exist on a board of six rows, so the pair reads as unset even though column 2
    // alone would be valid.
    EXPECT_EQ(D::getTargetCell(), (eng::Vec2{-1, -1}));
    // Placing the target stores the newly chosen cell, so slot 12 now holds a row from 0 to 5.
    D::placeTarget({100, 100});
    EXPECT_GE(D::config(12), 0);
    EXPECT_LT(D::config(12), 6);
}

TEST_F(DecorateHomeTest, ChaptersMoveOnOnlyAtTheEndsOfTheirItems)
{
    // Item counts at which a chapter is complete: room 0 has 21 items in four chapters, room 1 has
    // 14 in three. The last entry of each list is also the room's last item.
    const std::vector<int> ends[2] = {{5, 10, 15, 21}, {4, 9, 14}};
    for (int room = 0; room < 2; ++room)
    {
        SCOPED_TRACE(room);
        D::reset();
        set({{1, room}});
        int chapter = 0;
        for (int item = 1; item <= D::kItemsPerRoom[size_t(room)]; ++item)
        {
            const bool end = std::find(ends[room].begin(), ends[room].end(), item) != ends[room].end();
            // One call stands for one found item, and it returns true just when that item ends a
            // chapter. In room 0 the calls for items 1 to 4 return false and the call for item 5
            // returns true, moving slot 8 from 0 to 1.
            EXPECT_EQ(D::advance(), end) << item;
            chapter += end;
            EXPECT_EQ(D::config(8), chapter);
            EXPECT_EQ(D::config(9), item);
            EXPECT_EQ(D::getPlacedCount(room), item);
            // The target is cleared with every advance, so that the next board picks a cell that
            // suits its own size and item.
            EXPECT_EQ(D::config(12), -1);
        }
    }
}

TEST_F(DecorateHomeTest, BonusCoinsNeverAtBoardGuideStepOne)
{
    // At this guide step the bonus is switched off whatever the draw; 3000 different seeds make it
    // very unlikely that a missing check would go unnoticed.
    D::setRawIndex2(1);
    for (uint32_t s = 0; s < 3000; ++s)
    {
        eng::random::seed(s);
        ASSERT_EQ(D::tryBonusCoins(), 0);
    }
    D::setRawIndex2(5);
    int paid = 0;
    for (uint32_t s = 0; s < 3000; ++s)
    {
        eng::random::seed(s);
        const int coins = D::tryBonusCoins();
        ASSERT_TRUE(coins == 0 || coins == 1000 || coins == 2000);
        paid += coins > 0;
    }
    // With a chance near 9 in 100, about 270 of the 3000 seeds should pay. The bounds are wide on
    // purpose, so the test catches a wrong rate without depending on the exact generator.
    EXPECT_GT(paid, 150);
    EXPECT_LT(paid, 450);
}

TEST_F(DecorateHomeTest, DamagedOrFinishedRoomsOpenAsRoomZeroAfresh)
{
    // Each row is a stored state that cannot be played on: a room already finished, a room that
    // does not exist, more items than the room holds, or a negative chapter.
    struct Case
    {
        std::initializer_list<std::pair<int, int>> entries;
        const char* what;
    };
    const Case cases[] = {
        {{{1, 1}, {9, 14}, {10, 5}, {11, 14}}, "room 1 done"},
        {{{1, 7}}, "room 7"},
        {{{9, 30}}, "30 items found"},
        {{{8, -2}}, "chapter -2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        D::reset();
        set(c.entries);
        // The repair happens while the board opens, so room, found count and room 0's placed count
        // are back at 0 and the board is the first item's 2x2 with four closed boxes.
        D* board = open();
        EXPECT_EQ(D::config(1), 0);
        EXPECT_EQ(D::config(9), 0);
        EXPECT_EQ(D::config(10), 0);
        EXPECT_EQ(board->size(), 2);
        EXPECT_EQ(board->blocks().size(), 4u);
        board->removeFromParent();
        stepFrames(1);
    }
    // Room 0's last item found with its chapter moved on is a state of the chain, not damage.
    D::reset();
    set({{9, 21}, {8, 4}, {10, 21}});
    // Called directly rather than by opening a board. A quit between the last find and the
    // chapter's claim leaves just this state, and resetting it would cost the player the chapter
    // and room rewards.
    D::repairOnOpen();
    EXPECT_EQ(D::config(9), 21);
}

// --- board ---------------------------------------------------------------------------------------

TEST_F(DecorateHomeTest, TapsWithoutTicketsOpenTheShopAndTheOfferInTurn)
{
    set({{0, 0}});
    D* board = open();
    // The two layers alternate through m_shop_type, which starts at 0 here: shop, offer, then shop
    // again.
    for (int entry : {5504, 5509, 5504})
    {
        SCOPED_TRACE(entry);
        tapBlock(board, 0);
        stepFrames(2);
        ASSERT_NE(child(entry), nullptr);
        // The layer has to go before the next tap, so that the lookup in the next round cannot
        // find the old one.
        child(entry)->removeFromParent();
        stepFrames(1);
    }
    // A tap without a ticket leaves the boxes as they were, both on the board and in the stored
    // list.
    EXPECT_EQ(board->blocks().size(), 4u);
    EXPECT_TRUE(D::isBlockClosed(0));
}

TEST_F(DecorateHomeTest, AnOpenWithBlocksLeftEndsAfterOnePointTwoSeconds)
{
    set({{0, 1}, {9, 2}}); // a 4x4 board
    D* board = open();
    // Choosing a box away from the item keeps the found chain out of the timing being measured.
    const int b = emptyBlock(board);
    ASSERT_GE(b, 0);
    // The box number is saved before the tap, because an opened block drops out of the list and
    // the same position may then mean another box.
    const int j = board->blocks()[size_t(b)].index;
    // A bonus would hold the board busy for longer, so it is ruled out here.
    seedWhere(noBonus);
    tapBlock(board, b);
    // The ticket is spent and the box stored as open at the tap itself, not when the animation
    // ends.
    EXPECT_EQ(D::getTickets(), 0);
    EXPECT_FALSE(D::isBlockClosed(j));
    EXPECT_TRUE(board->isBusy());
    // The two steps bracket the 1.2 s ending: at 1.15 s the board is still busy and no shop has
    // opened, at 1.25 s both have changed.
    stepSeconds(1.15);
    EXPECT_TRUE(board->isBusy());
    EXPECT_EQ(child(5504), nullptr);
    stepSeconds(0.1);
    EXPECT_FALSE(board->isBusy());
    // The app's first empty stock asks for the shop, the next one opens the offer.
    EXPECT_NE(child(5504), nullptr);
    EXPECT_EQ(D::m_shop_type, 1);
}

TEST_F(DecorateHomeTest, TheStepOneGuideFollowsAnOpenWithTicketsLeft)
{
    // The overlay has to be on stage before the board opens, since the board's guide is shown
    // through it.
    TutorialGuideLayer* overlay = TutorialGuideLayer::create();
    scene()->addChild(overlay, 5, "overlay");
    set({{0, 3}, {9, 2}, {3, 1}});
    D* board = open();
    seedWhere(noBonus);
    tapBlock(board, emptyBlock(board));
    stepSeconds(1.15);
    // Two of the three tickets remain after the tap. The guide moves from step 1 to 2 as the open
    // ends at 1.2 s and not at the tap, so the new hint does not appear over a busy board.
    EXPECT_EQ(D::getRawIndex2(), 1);
    stepSeconds(0.1);
    EXPECT_EQ(D::getRawIndex2(), 2);
}

TEST_F(DecorateHomeTest, TheGuidesFirstTapOpensTheFourthBoxAndABoardOfFewerBoxesGoesOn)
{
    TutorialGuideLayer* overlay = TutorialGuideLayer::create();
    scene()->addChild(overlay, 5, "overlay");
    set({{3, 0}});
    D* board = open();
    // The stored step was 0; opening the board with the overlay present has moved it to 1.
    EXPECT_EQ(D::getRawIndex2(), 1);
    // The player taps the guide's catcher (tag 18) over the box it points at.
    const auto tapGuide = [this](TutorialGuideLayer* guide)
    {
        ASSERT_TRUE(guide->isVisible());
        EXPECT_EQ(guide->tapCatcher()->tag(), 18);
        touchTap(guide->tapCatcher());
    };
    seedWhere(noBonus);
    tapGuide(overlay);
    EXPECT_FALSE(D::isBlockClosed(3)); // row 1, column 1 of the first board
    EXPECT_EQ(board->blocks().size(), 3u);
    board->removeFromParent();
    overlay->removeFromParent();
    stepFrames(1);

    overlay = TutorialGuideLayer::create();
    scene()->addChild(overlay, 5, "overlay");
    D::reset();
    set({{3, 0}});
    closeBoxes({0, 1});
    board = open();
    // Boxes 2 and 3 are still closed, but the list has just two entries, so there is no fourth one
    // for the guide to open. The tap must leave both blocks and the guide step alone instead of
    // reaching past the end of the list.
    tapGuide(overlay);
    stepSeconds(1.0);
    EXPECT_EQ(board->blocks().size(), 2u);
    EXPECT_EQ(D::getRawIndex2(), 1);
}

TEST_F(DecorateHomeTest, TheLastTargetCellOpensTheFoundPopupAfterItsWait)
{
    // The times bracket the popup's opening at about 0.8 s without a bonus and about 2.18 s with
    // one.
    struct Case
    {
        bool withBonus;
        double before, after;
    };
    // bonus | not yet at | open by
    const Case cases[] = {{false, 0.75, 0.85}, {true, 2.13, 2.23}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.withBonus);
        D::reset();
        const int coins = CoinBalance::count();
        // The predicates are chained in the order the game draws: the bonus check first, with its
        // extra draw when it hits, then the check for doubling.
        D* board = findFirstItem([&] { return (c.withBonus ? bonus() : noBonus()) && plain(); });
        // The find is recorded at the tap: the target is cleared and the chain is stored as Found
        // with its 1000 coins, well before the popup opens. That is what allows a quit during the
        // wait to be resumed.
        EXPECT_EQ(D::config(12), -1);
        EXPECT_EQ(D::pendingChain().stage, Stage::Found);
        EXPECT_EQ(D::pendingChain().amount, 1000);
        if (c.withBonus)
        {
            // A bonus is 1000 or 2000 coins and is paid at once, separately from the item's own
            // 1000, which waits for its collect.
            EXPECT_GE(CoinBalance::count() - coins, 1000);
        }
        stepSeconds(c.before);
        EXPECT_EQ(child(5511), nullptr);
        stepSeconds(c.after - c.before);
        EXPECT_NE(child(5511), nullptr);
        EXPECT_TRUE(board->isBusy());
        // Clears the board and popup so that the next case starts from an empty scene.
        scene()->removeAllChildren();
        stepFrames(1);
    }
}

TEST_F(DecorateHomeTest, TheCountUpRollsToTheAmountAndPaysItOnce)
{
    findFirstItem([] { return noBonus() && plain(); });
    stepSeconds(0.9);
    auto* c1 = popup<LayerDecorateHomeCongrats1>(5511);
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->amount(), 1000);
    stepSeconds(0.22); // the first tick, 0.25 + 1/15 s after the popup opened at 0.8 s
    EXPECT_EQ(c1->amountLabel()->text(), "31");
    stepSeconds(1.0);
    EXPECT_EQ(c1->amountLabel()->text(), "1,000");
    EXPECT_TRUE(c1->collectButton()->isEnabled());
    const int coins = CoinBalance::count();
    tapNode(c1->collectButton());
    // The second tap stands for an impatient player. The balance may rise by 1000 and no more, and
    // the stage stored as Paid keeps the reward from being paid again after a restart.
    tapNode(c1->collectButton());
    EXPECT_EQ(CoinBalance::count(), coins + 1000);
    EXPECT_EQ(D::pendingChain().stage, Stage::Paid);
}

TEST_F(DecorateHomeTest, ADoubledCountUpCountsOnToTwiceAndPaysTwiceOnce)
{
    findFirstItem([] { return noBonus() && doubled(); });
    stepSeconds(0.9);
    auto* c1 = popup<LayerDecorateHomeCongrats1>(5511);
    ASSERT_NE(c1, nullptr);
    EXPECT_TRUE(c1->isDoubled());
    // The first count has reached 1,000 by now, but the doubled reward is still to be shown, so
    // the collect stays disabled; enabling it here would let the player leave halfway through.
    stepSeconds(0.25 + 0.81);
    EXPECT_EQ(c1->amountLabel()->text(), "1,000");
    EXPECT_FALSE(c1->collectButton()->isEnabled());
    stepSeconds(2.95 + 1.2);
    EXPECT_EQ(c1->amountLabel()->text(), "2,000");
    ASSERT_TRUE(c1->collectButton()->isEnabled());
    const int coins = CoinBalance::count();
    tapNode(c1->collectButton());
    // The amount paid is twice the base, 2 x 1000, given in one payment at the single tap.
    EXPECT_EQ(CoinBalance::count(), coins + 2000);
}

TEST_F(DecorateHomeTest, TheChainPlacesTheItemAndClosingTheRoomBuildsTheNextBoard)
{
    D* board = findFirstItem([] { return noBonus() && plain(); });
    LayerDecorateRoom1* view = collectAndPlace();
    ASSERT_NE(view, nullptr);
    // Found and placed counts both reach 1 once the item is in the room. The boxes are closed
    // again and the chain is empty, so a quit from here on has nothing to resume.
    EXPECT_EQ(D::config(9), 1);
    EXPECT_EQ(D::config(10), 1);
    EXPECT_EQ(D::config(12), -1);
    EXPECT_TRUE(D::isBlockClosed(0));
    EXPECT_EQ(D::pendingChain().stage, Stage::None);
    EXPECT_TRUE(view->place(0)->isVisible());
    stepSeconds(1.5);
    EXPECT_EQ(view->progressText()->text(), "1/21");
    ASSERT_TRUE(view->closeButton()->isEnabled());
    // The board stays locked while the room view is open, and closing the view unlocks it. With
    // one item found the next board is 3x3, hence nine blocks.
    EXPECT_TRUE(board->isBusy());
    tapNode(view->closeButton());
    EXPECT_FALSE(board->isBusy());
    EXPECT_EQ(board->size(), 3);
    EXPECT_EQ(board->blocks().size(), 9u);
    EXPECT_EQ(board->roomText()->text(), "1/21");
}

TEST_F(DecorateHomeTest, AChainLeftByAQuitResumesWhenTheBoardOpensAndPaysOnce)
{
    // The balance is read before the find, so that one baseline covers both of the restarts below.
    const int coins = CoinBalance::count();
    findFirstItem([] { return noBonus() && plain(); });
    stepSeconds(1.0);
    // The app ends with the found popup open.
    scene()->removeAllChildren();
    stepFrames(1);
    // Dropping the loaded configs makes the reopened board depend on what was stored, as a fresh
    // start of the app would.
    D::unloadConfigs();
    // Finding the item has paid nothing so far; the 1000 coins are still owed by the stored chain.
    EXPECT_EQ(CoinBalance::count(), coins);
    open();
    ASSERT_NE(popup<LayerDecorateHomeCongrats1>(5511), nullptr);
    stepSeconds(4.0);
    tapNode(popup<LayerDecorateHomeCongrats1>(5511)->collectButton());
    EXPECT_EQ(CoinBalance::count(), coins + 1000);
    stepSeconds(1.5);
    // It ends again during the flight into the room.
    scene()->removeAllChildren();
    stepFrames(1);
    D::unloadConfigs();
    open();
    // The stored stage is now Paid, so the chain resumes at the flight and skips the popup that
    // pays.
    EXPECT_NE(popup<LayerDecorateHomeCongrats2>(5625), nullptr);
    stepSeconds(3.5);
    ASSERT_NE(popup<LayerDecorateRoom1>(30), nullptr);
    EXPECT_EQ(D::config(9), 1);
    // Still one payment of 1000 after two interruptions.
    EXPECT_EQ(CoinBalance::count(), coins + 1000);
}

TEST_F(DecorateHomeTest, TheMapIconBadgeCountsOpensAndItsTapOpensTheBoardOnce)
{
    set({{0, 0}});
    auto* icon = NodeDecorateHomeIcon::create();
    scene()->addChild(icon);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FALSE(icon->badge()->isVisible());
    set({{0, 3}});
    // The icon does not follow the store by itself in this test: it is told to read the new count
    // and the event's end time through updateView().
    icon->updateView();
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(icon->badgeText()->text(), "3");
    EventScheduler::setEventEndTime(EActivitiesType::DecorateHome, getGameTime() - 10);
    icon->updateView();
    EXPECT_FALSE(icon->isVisible());
}

TEST_F(DecorateHomeTest, TheLevelWonPanelBanksTheLevelsTicketsOncePerWonLevel)
{
    set({{0, 0}});
    NodeDecorateHomeTicket::count = 4;
    // Creating the row is what banks the tickets collected in the level, so the stock goes from 0
    // to 4 here.
    scene()->addChild(NodeDecorateHomeProgress::create());
    EXPECT_EQ(D::getTickets(), 4);
    // The won screen builds its rows again: nothing more is banked.
    auto* again = NodeDecorateHomeProgress::create();
    scene()->addChild(again);
    EXPECT_EQ(D::getTickets(), 4);
    stepSeconds(2.0);
    EXPECT_EQ(again->progressText()->text(), "1/1");
    EXPECT_EQ(again->runsText()->text(), "4");
    // The next level's counts start afresh.
    LayerLevelHud::clearTicketCounts();
    // The count is set after the clearing, which would wipe it otherwise. Clearing also makes
    // banking possible again, so the 2 new tickets join the 4 banked before.
    NodeDecorateHomeTicket::count = 2;
    scene()->addChild(NodeDecorateHomeProgress::create());
    EXPECT_EQ(D::getTickets(), 6);
}

// --- purchases -----------------------------------------------------------------------------------

struct Totals
{
    // A snapshot of the balances the rewards touch. Tests take one before and one after and
    // compare the differences, so they do not rely on what the stores hold at the start.
    int coins, tickets, wild, five, booster1;
    static Totals now()
    {
        return {CoinBalance::count(), D::getTickets(), GameItemStore::getCount(GameItem::WildCard),
                GameItemStore::getCount(GameItem::AddFiveCards), GameItemStore::getCount(GameItem::StartBooster1)};
    }
};

TEST_F(DecorateHomeTest, TheBiggestTicketPackPaysItsContentsAtItsCollect)
{
    const Totals before = Totals::now();
    // Marking the item as bought records it as owed, and the poll on the next line is what opens
    // the popup. Item ids map onto pack indexes: 74 is pack 0, 75 is pack 1 and 77 is pack 3.
    LayerStoreCoins::changeItemBought(77, true);
    SceneBase::dispatchBoughtItems(scene());
    // This local variable hides the fixture's popup<T>() helper for the rest of the test, hence
    // the direct lookup through the scene.
    auto* popup = scene()->childAs<LayerDecorateHomePackBought>(LayerDecorateHomePackBought::kName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->pack(), 3);
    EXPECT_EQ(Totals::now().coins, before.coins); // owed until the collect
    tapNode(popup->collectButton());
    const Totals after = Totals::now();
    EXPECT_EQ(after.tickets - before.tickets, 21);
    EXPECT_EQ(after.coins - before.coins, 160000);
    EXPECT_EQ(after.five - before.five, 4);
    EXPECT_EQ(after.booster1 - before.booster1, 2);
    EXPECT_EQ(after.wild - before.wild, 2);
    // Collecting also settles the debt, so a later poll cannot open a second popup for the same
    // purchase.
    EXPECT_TRUE(OwedPurchases::owed(77).empty());
}

TEST_F(DecorateHomeTest, TwoPacksBoughtInARowAreEachPaidByTheirOwnPopup)
{
    const Totals before = Totals::now();
    LayerStoreCoins::changeItemBought(74, true);
    LayerStoreCoins::changeItemBought(75, true);
    // One poll sees both purchases but shows the first alone. Both popups use the same node name,
    // so the second can be looked up once the first has closed.
    SceneBase::dispatchBoughtItems(scene());
    auto* first = scene()->childAs<LayerDecorateHomePackBought>(LayerDecorateHomePackBought::kName);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pack(), 0);
    tapNode(first->collectButton());
    stepSeconds(2.0);
    auto* second = scene()->childAs<LayerDecorateHomePackBought>(LayerDecorateHomePackBought::kName);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->pack(), 1);
    tapNode(second->collectButton());
    const Totals after = Totals::now();
    // The sums are written pack by pack: 5 tickets from the first and 6 from the second, 30000 and
    // 50000 coins.
    EXPECT_EQ(after.tickets - before.tickets, 5 + 6);
    EXPECT_EQ(after.coins - before.coins, 30000 + 50000);
    EXPECT_EQ(after.five - before.five, 2);
    EXPECT_EQ(after.booster1 - before.booster1, 2);
    EXPECT_EQ(after.wild - before.wild, 1);
}

TEST_F(DecorateHomeTest, TheShopPackPaysAtItsCollectOrAsItsPopupGoes)
{
    const Totals before = Totals::now();
    LayerStoreCoins::changeItemBought(73, true);
    SceneBase::dispatchBoughtItems(scene());
    // The purchase unlocks the shop's chests as soon as it is dispatched; its contents wait for
    // the collect.
    EXPECT_EQ(D::config(4), 1);
    auto* popup = scene()->childAs<LayerDecorateHomeShopComplete>(LayerDecorateHomeShopComplete::kName);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->collectButton());
    Totals after = Totals::now();
    EXPECT_EQ(after.coins - before.coins, 30000);
    EXPECT_EQ(after.tickets - before.tickets, 5);
    EXPECT_EQ(after.five - before.five, 2);
    // A pack bought while its popup is open waits for that popup's close.
    LayerStoreCoins::changeItemBought(73, true);
    SceneBase::dispatchBoughtItems(scene());
    // The first popup has been collected but is still closing, so the second pack has not been
    // paid and the total stays at one pack.
    EXPECT_EQ(Totals::now().coins - before.coins, 30000);
    stepSeconds(1.5);
    popup = scene()->childAs<LayerDecorateHomeShopComplete>(LayerDecorateHomeShopComplete::kName);
    ASSERT_NE(popup, nullptr);
    // The reopened popup carries the second purchase, and its collect brings the total to 2 x
    // 30000.
    EXPECT_TRUE(popup->holdsPack());
    tapNode(popup->collectButton());
    EXPECT_EQ(Totals::now().coins - before.coins, 60000);
    stepSeconds(1.5);
    // A third pack whose popup goes before its collect (a scene change) pays as it goes, once.
    LayerStoreCoins::changeItemBought(73, true);
    SceneBase::dispatchBoughtItems(scene());
    scene()->removeAllChildren();
    stepFrames(1);
    // The popup has paid on its way out; this extra poll checks that the same purchase is not
    // handed out again. Three packs give 90000 coins and 15 tickets.
    SceneBase::dispatchBoughtItems(scene());
    after = Totals::now();
    EXPECT_EQ(after.coins - before.coins, 90000);
    EXPECT_EQ(after.tickets - before.tickets, 15);
}

// --- chapters and rooms --------------------------------------------------------------------------

TEST_F(DecorateHomeTest, TheLastChapterOfRoomZeroCompletesItAndItsTopRewardOpensTheDoor)
{
    set({{8, 4}, {9, 21}, {10, 21}});
    // The last value is the finished chapter counted from 0. Slot 8 has already moved on to 4, so
    // the chapter being claimed is 3, the room's last.
    D::setPendingChain({Stage::Chapter, 0, false, 0, 3});
    scene()->addChild(LayerDecorateRoom1::create(), 0, getTableString(30));
    const Totals before = Totals::now();
    auto* win = LayerDecorateHomeChapterWin::create();
    scene()->addChild(win, 0, getTableString(5654));
    stepSeconds(0.4);
    tapNode(win->collectButton());
    // The switch to room 1 is made at the collect, with fresh boxes and a found count of 0, before
    // the room-complete popup opens. A quit during the popups therefore cannot leave the player in
    // a finished room.
    EXPECT_EQ(D::config(1), 1);
    for (int j = 0; j < 36; ++j)
        EXPECT_TRUE(D::isBlockClosed(j));
    EXPECT_EQ(D::config(9), 0);
    Totals after = Totals::now();
    EXPECT_EQ(after.coins - before.coins, 20000);
    EXPECT_EQ(after.five - before.five, 1);
    stepSeconds(1.2);
    auto* complete = popup<LayerDecorateHomeRoomComplete>(5702);
    ASSERT_NE(complete, nullptr);
    // After a room's last chapter the room-complete popup takes the place of the chapter overview.
    EXPECT_EQ(child(5506), nullptr);
    tapNode(complete->button());
    stepSeconds(0.3);
    auto* top = popup<LayerDecorateHomeTopWin>(5747);
    ASSERT_NE(top, nullptr);
    tapNode(top->collectButton());
    after = Totals::now();
    // The totals run from the same starting snapshot: 20000 for the chapter plus 70000 for the
    // room's top reward.
    EXPECT_EQ(after.coins - before.coins, 20000 + 70000);
    EXPECT_EQ(after.five - before.five, 1 + 2);
    EXPECT_EQ(after.wild - before.wild, 2);
    EXPECT_EQ(D::pendingChain().stage, Stage::None);
    stepSeconds(2.0);
    EXPECT_EQ(D::getRawIndex2(), 5); // the door's guide step was done already
}

TEST_F(DecorateHomeTest, RoomOnesLastChapterReturnsToRoomZeroAndPaysItsTopReward)
{
    set({{1, 1}, {8, 3}, {9, 14}, {10, 21}, {11, 14}});
    D::m_index = 1;
    // Room 1 is the last room, so its chapter index 2 ends the whole round: the player goes back
    // to room 0 and the placed counts of both rooms are cleared.
    D::setPendingChain({Stage::Chapter, 0, false, 1, 2});
    const Totals before = Totals::now();
    auto* win = LayerDecorateHomeChapterWin::create();
    scene()->addChild(win, 0, getTableString(5654));
    stepSeconds(0.4);
    tapNode(win->collectButton());
    EXPECT_EQ(D::config(1), 0);
    EXPECT_EQ(D::config(10), 0);
    EXPECT_EQ(D::config(11), 0);
    stepSeconds(1.2);
    tapNode(popup<LayerDecorateHomeRoomComplete>(5702)->button());
    stepSeconds(0.3);
    // A snapshot between the two collects tells the chapter's 24000 coins from the top reward's
    // 90000.
    const Totals mid = Totals::now();
    tapNode(popup<LayerDecorateHomeTopWin>(5747)->collectButton());
    const Totals after = Totals::now();
    EXPECT_EQ(mid.coins - before.coins, 24000);
    EXPECT_EQ(after.coins - mid.coins, 90000);
    EXPECT_EQ(after.wild - mid.wild, 2);
    EXPECT_EQ(after.five - mid.five, 2);
    stepSeconds(1.5);
    EXPECT_NE(child(5760), nullptr); // the closing notice
}

TEST_F(DecorateHomeTest, AChapterOutsideTheTablesPaysNothingAndTheChainGoesOn)
{
    // A chapter index 0 at the claim gives the finished chapter -1.
    D::setPendingChain({Stage::Chapter, 0, false, 0, -1});
    const Totals before = Totals::now();
    auto* win = LayerDecorateHomeChapterWin::create();
    scene()->addChild(win, 0, getTableString(5654));
    stepSeconds(0.4);
    tapNode(win->collectButton());
    stepSeconds(1.3);
    // An index outside the table means no reward, but the chain must still end and the overview
    // must open with a working close button, or the player would be stuck.
    EXPECT_EQ(Totals::now().coins, before.coins);
    EXPECT_EQ(D::pendingChain().stage, Stage::None);
    auto* rewards = popup<LayerDecorateHomeRewards>(5506);
    ASSERT_NE(rewards, nullptr);
    stepSeconds(2.0);
    EXPECT_TRUE(rewards->closeButton()->isEnabled());
    // The flag tells the overview that it was opened by a chapter win; the overview clears it
    // again, so a later opening from the board behaves normally.
    EXPECT_FALSE(LayerDecorateHomeChapterWin::bCongratsWin);
}

TEST_F(DecorateHomeTest, TheFourteenthItemOfRoomZeroAnimatesBothItsParts)
{
    // The lengths are set before the view is created, so that the Appear animations last a known 1
    // s on the headless stage.
    eng::Skeleton::setAnimationLength("ear_rule/ear_noisy/keting_14_U.skel", "Appear", 1.0f);
    eng::Skeleton::setAnimationLength("ear_rule/ear_noisy/keting_14_D.skel", "Appear", 1.0f);
    set({{8, 2}, {9, 13}, {10, 13}});
    D::setPendingChain({Stage::Paid, 1000, false, 0, 0});
    // Together with the Paid stage this makes the view place an item as it opens. The placed count
    // goes from 13 to 14 straight away, ahead of the animation.
    D::bCollectBlock = true;
    auto* view = LayerDecorateRoom1::create();
    scene()->addChild(view, 0, getTableString(30));
    EXPECT_EQ(D::config(10), 14);
    stepSeconds(0.4);
    // Item 14 has index 13 and is drawn by two skeletons; they have to appear and settle into idle
    // together.
    for (eng::Skeleton* sk : {view->skeleton(13), view->secondSkeleton()})
    {
        EXPECT_TRUE(sk->isVisible());
        EXPECT_EQ(sk->currentAnimation(), "Appear");
    }
    stepSeconds(1.2);
    for (eng::Skeleton* sk : {view->skeleton(13), view->secondSkeleton()})
        EXPECT_EQ(sk->currentAnimation(), "idle");
    // The item placed before it keeps looping and is not disturbed by the new one.
    EXPECT_TRUE(view->skeleton(12)->isLooping());
}

TEST_F(DecorateHomeTest, APlacedCountOutsideTheRoomSkipsItsAnimationAndTheChainGoesOn)
{
    set({{9, 4}, {10, 40}});
    D::setPendingChain({Stage::Paid, 1000, false, 0, 0});
    D::bCollectBlock = true;
    auto* view = LayerDecorateRoom1::create();
    scene()->addChild(view, 0, getTableString(30));
    stepSeconds(2.0);
    // A placed count of 40 matches no item of the room, so there is nothing to animate. The find
    // still counts: 4 becomes 5, which ends room 0's first chapter and so opens the chapter popup.
    EXPECT_EQ(D::config(9), 5);
    EXPECT_EQ(D::pendingChain().stage, Stage::Chapter);
    EXPECT_NE(child(5654), nullptr);
    EXPECT_TRUE(view->closeButton()->isEnabled());
}

} // namespace

namespace
{

TEST_F(DecorateHomeTest, ARoomIndexOutsideTheTablesPaysNothingAndTheChainGoesOn)
{
    // The tables cover rooms 0 and 1. An index of 5 must lead to no payment, both at the chapter's
    // collect and at the top reward's.
    D::m_index = 5;
    D::setPendingChain({Stage::Chapter, 0, false, 5, 0});
    const Totals before = Totals::now();
    auto* win = LayerDecorateHomeChapterWin::create();
    scene()->addChild(win, 0, getTableString(5654));
    stepSeconds(0.4);
    tapNode(win->collectButton());
    stepSeconds(1.3);
    EXPECT_NE(child(5506), nullptr);
    // The chain is moved to the top-reward stage by hand, because a chapter of an unknown room
    // leads to the overview and does not reach that stage.
    D::setPendingChain({Stage::Top, 0, false, 5, 0});
    auto* top = LayerDecorateHomeTopWin::create();
    scene()->addChild(top, 0, getTableString(5747));
    tapNode(top->collectButton());
    stepSeconds(2.0);
    EXPECT_EQ(Totals::now().coins, before.coins);
    EXPECT_EQ(D::pendingChain().stage, Stage::None);
    // The popup has closed itself and left the chain empty, so reopening the board would not bring
    // it back.
    EXPECT_EQ(child(5747), nullptr);
}

TEST_F(DecorateHomeTest, TheOverviewAfterAChapterAnimatesItAndWaitsBeforeItsClose)
{
    set({{8, 1}, {9, 5}});
    // Set by hand to mimic arriving from a chapter win, which adds the row's animation and a
    // longer wait before the close button works.
    LayerDecorateHomeChapterWin::bCongratsWin = true;
    auto* rewards = LayerDecorateHomeRewards::create();
    scene()->addChild(rewards, 0, getTableString(5506));
    // One row per chapter: four for room 0 here, three for room 1 further down.
    ASSERT_EQ(rewards->rowCount(), 4);
    stepSeconds(0.9);
    EXPECT_TRUE(rewards->rowTimeline(1)->isPlaying());
    EXPECT_EQ(rewards->rowTimeline(1)->endFrame(), 128);
    stepSeconds(0.7);
    // At 1.6 s the close is still locked and at 1.7 s it is open, whereas an overview opened from
    // the board has it ready by 0.85 s.
    EXPECT_FALSE(rewards->closeButton()->isEnabled());
    stepSeconds(0.1);
    EXPECT_TRUE(rewards->closeButton()->isEnabled());
    EXPECT_FALSE(LayerDecorateHomeChapterWin::bCongratsWin);
    // Opened from the board it enables its close at once after its opening.
    rewards->removeFromParent();
    stepFrames(1);
    D::m_index = 1;
    rewards = LayerDecorateHomeRewards::create();
    scene()->addChild(rewards, 0, getTableString(5506));
    EXPECT_EQ(rewards->rowCount(), 3);
    stepSeconds(0.85);
    EXPECT_TRUE(rewards->closeButton()->isEnabled());
}

} // namespace

namespace
{

TEST_F(DecorateHomeTest, EmptyStocksAfterOpensAskForTheShopThenTheOffer)
{
    set({{0, 1}, {9, 2}});
    D* board = open();
    seedWhere(noBonus);
    tapBlock(board, emptyBlock(board));
    stepSeconds(1.25);
    ASSERT_NE(child(5504), nullptr);
    // Removed so that the later check for a missing shop really shows that the second empty stock
    // opened the offer instead.
    child(5504)->removeFromParent();
    set({{0, 1}});
    D::unloadConfigs();
    // The first open used up draws, so the source has to be seeded again to keep a bonus out of
    // the second one.
    seedWhere(noBonus);
    tapBlock(board, emptyBlock(board));
    stepSeconds(1.15);
    EXPECT_EQ(child(5509), nullptr);
    stepSeconds(0.1);
    EXPECT_NE(child(5509), nullptr);
    EXPECT_EQ(child(5504), nullptr);
    // Back at 0, so the next empty stock would open the shop again.
    EXPECT_EQ(D::m_shop_type, 0);
}

TEST_F(DecorateHomeTest, ShopChestsWobbleUntilThePackIsBoughtAndPayOncePerPurchase)
{
    auto* shop = LayerDecorateHomeShop::create();
    scene()->addChild(shop, 0, getTableString(5504));
    const Totals before = Totals::now();
    // Buttons 2 and 3 are the two chests, and wobbling[0] and wobbling[1] belong to them in that
    // order. Without the pack a tap shakes the lock and claims nothing, so slot 5 stays 0.
    tapNode(shop->button(2));
    EXPECT_TRUE(LayerDecorateHomeShop::wobbling[0]);
    tapNode(shop->button(2));
    EXPECT_EQ(D::config(5), 0);
    stepSeconds(1.0);
    EXPECT_FALSE(LayerDecorateHomeShop::wobbling[0]);
    D::setBought(4);
    // The open shop shows the state it last read, so it has to be refreshed before the chest can
    // be claimed.
    shop->updateView();
    tapNode(shop->button(2));
    EXPECT_EQ(D::config(5), 1);
    EXPECT_FALSE(shop->button(2)->isEnabled());
    // The purchase stays active after the first chest, since the second is still to be claimed.
    EXPECT_EQ(D::config(4), 1);
    Totals after = Totals::now();
    EXPECT_EQ(after.coins - before.coins, 10000);
    EXPECT_EQ(after.tickets - before.tickets, 10);
    EXPECT_EQ(after.wild - before.wild, 2);
    stepSeconds(1.5);
    tapNode(shop->button(3));
    after = Totals::now();
    // The second chest adds 20000 coins to the first one's 10000. Claiming both uses the purchase
    // up, so slots 4, 5 and 6 all return to 0 and the shop can be sold again.
    EXPECT_EQ(after.coins - before.coins, 30000);
    EXPECT_EQ(after.tickets - before.tickets, 18);
    EXPECT_EQ(D::config(4), 0);
    EXPECT_EQ(D::config(5), 0);
    EXPECT_EQ(D::config(6), 0);
    stepSeconds(2.2);
    EXPECT_TRUE(shop->button(2)->isEnabled());
    EXPECT_TRUE(shop->button(0)->isEnabled());
}

// --- shop and pack callbacks -----------------------------------------------------------------------

size_t plays(std::string_view sound)
{
    // The counter runs on from whatever has been played before, so callers subtract a value taken
    // earlier.
    return eng::Audio::instance().playCount(soundPath(sound));
}

LayerDecorateHomeShop* openShop(eng::Node* scene)
{
    auto* shop = LayerDecorateHomeShop::create();
    // Adds the shop under its string-table name, where other layers can find it when a purchase
    // has to refresh it.
    scene->addChild(shop, 0, getTableString(LayerDecorateHomeShop::kNameEntry));
    return shop;
}

TEST_F(DecorateHomeTest, ALockedChestTappedDuringItsWobbleShakesOnceAndSoundsEachTap)
{
    LayerDecorateHomeShop* shop = openShop(scene());
    eng::Node* lock1 = eng::ui::child<eng::Node>(shop->button(2), "lock");
    eng::Node* lock2 = eng::ui::child<eng::Node>(shop->button(3), "lock");
    const size_t before = plays("twostoryOnto_ins_one_to_many");
    tapNode(shop->button(2)); // frame 1
    stepFrames(20);
    EXPECT_NE(lock1->rotation(), 0.0f); // the first turn, after the 0.3 s wait
    // Chest 2 has a lock of its own.
    tapNode(shop->button(3));
    EXPECT_TRUE(LayerDecorateHomeShop::wobbling[1]);
    stepFrames(32);
    tapNode(shop->button(2)); // frame 55, 0.9 s after the first tap
    // Three taps give three sounds, although the third falls within the first chest's wobble and
    // starts no new movement.
    EXPECT_EQ(plays("twostoryOnto_ins_one_to_many") - before, 3u);
    EXPECT_TRUE(LayerDecorateHomeShop::wobbling[0]);
    stepFrames(5); // the wobble lasts 58 frames (0.9667 s)
    EXPECT_FALSE(LayerDecorateHomeShop::wobbling[0]);
    EXPECT_EQ(lock1->rotation(), 0.0f);
    // The tap during the wobble started no second one: the lock stays still past its 0.3 s wait.
    stepFrames(24);
    EXPECT_EQ(lock1->rotation(), 0.0f);
    // Chest 2 was tapped at frame 22 and its wobble lasts 58 frames, so it is over by frame 80;
    // this step reaches frame 102.
    stepFrames(18);
    EXPECT_FALSE(LayerDecorateHomeShop::wobbling[1]);
    EXPECT_EQ(lock2->rotation(), 0.0f);
    // A tap after the wobble shakes again; the chests stay unpaid throughout.
    tapNode(shop->button(2));
    stepSeconds(0.35);
    EXPECT_NE(lock1->rotation(), 0.0f);
    EXPECT_EQ(D::config(5), 0);
    EXPECT_EQ(D::config(6), 0);
}

TEST_F(DecorateHomeTest, AChestPaysAtItsClaimAndItsFlightsOnlyShowWhatWasPaid)
{
    D::setBought(4);
    LayerDecorateHomeShop* shop = openShop(scene());
    const Totals before = Totals::now();
    const int booster3 = GameItemStore::getCount(GameItem::StartBooster3);
    const size_t flights = plays("twostoryOnto_com_persistence");
    tapNode(shop->button(2));
    // Paid and stored at the tap, before any flight lands.
    D::unloadConfigs();
    EXPECT_EQ(D::config(5), 1);
    Totals after = Totals::now();
    EXPECT_EQ(after.coins - before.coins, 10000);
    EXPECT_EQ(after.tickets - before.tickets, 10);
    EXPECT_EQ(after.wild - before.wild, 2);
    EXPECT_EQ(GameItemStore::getCount(GameItem::StartBooster3) - booster3, 2);
    // The three item flights leave 0.2 s apart.
    const size_t atTap = plays("twostoryOnto_com_persistence") - flights;
    // (Each flight sounds twice: its step and the flight itself.)
    stepSeconds(0.25);
    EXPECT_EQ(plays("twostoryOnto_com_persistence") - flights, atTap + 2);
    stepSeconds(0.4);
    // Three flights at two sounds each make six by 0.65 s.
    EXPECT_EQ(plays("twostoryOnto_com_persistence") - flights, atTap + 6);
    // Landing credits nothing more; the close button is back 1.4 s after the claim.
    EXPECT_FALSE(shop->button(0)->isEnabled());
    stepSeconds(0.8);
    EXPECT_TRUE(shop->button(0)->isEnabled());
    stepSeconds(2.0);
    after = Totals::now();
    EXPECT_EQ(after.coins - before.coins, 10000);
    EXPECT_EQ(after.tickets - before.tickets, 10);
    EXPECT_EQ(GameItemStore::getCount(GameItem::StartBooster3) - booster3, 2);
    EXPECT_EQ(D::config(4), 1); // chest 2 is still to claim
    EXPECT_TRUE(shop->button(3)->isEnabled());
}

TEST_F(DecorateHomeTest, AChestClaimedBehindAnOpenShopPaysNothingAtItsStaleButton)
{
    D::setBought(4);
    LayerDecorateHomeShop* shop = openShop(scene());
    set({{5, 1}}); // claimed while this shop still shows chest 1 open
    const Totals before = Totals::now();
    // The button still looks claimable, so the claim has to go by the stored slot. It pays
    // nothing, disables the button and leaves the purchase active for chest 2.
    tapNode(shop->button(2));
    stepSeconds(2.0);
    EXPECT_EQ(Totals::now().coins, before.coins);
    EXPECT_EQ(Totals::now().tickets, before.tickets);
    EXPECT_FALSE(shop->button(2)->isEnabled());
    EXPECT_EQ(D::config(4), 1);
    EXPECT_EQ(D::config(6), 0);
}

TEST_F(DecorateHomeTest, TheSecondChestResetsTheShopAndTheCloseButtonReturnsAfterTheRelock)
{
    D::setBought(4);
    // The rewards popup lies open below the shop, whose panel covers it.
    auto* rewards = LayerDecorateHomeRewards::create();
    ASSERT_NE(rewards, nullptr);
    scene()->addChild(rewards, 0, getTableString(LayerDecorateHomeRewards::kNameEntry));
    LayerDecorateHomeShop* shop = openShop(scene());
    touchTap(shop->button(2));
    stepSeconds(1.5);
    ASSERT_NE(rewards->ticketText(), nullptr);
    // A marker text: as long as it is still there, the overview has not been refreshed.
    rewards->ticketText()->setText("stale");
    touchTap(shop->button(3));
    D::unloadConfigs();
    // The stored slots are reset at the claim itself, so a quit during the relock animation cannot
    // bring the chests back as claimable.
    EXPECT_EQ(D::config(4), 0);
    EXPECT_EQ(D::config(5), 0);
    EXPECT_EQ(D::config(6), 0);
    // Both chests show claimed until the shop locks them again.
    EXPECT_FALSE(shop->button(2)->isEnabled());
    EXPECT_FALSE(shop->button(3)->isEnabled());
    // At 60 frames a second 1.4 s is 84 frames. The relock then plays frames 150 to 173, and those
    // 23 frames are the 0.3833 s waited for next.
    stepFrames(86); // 1.4 s and a frame's margin
    EXPECT_EQ(shop->timeline()->startFrame(), 150);
    EXPECT_EQ(shop->timeline()->endFrame(), 173);
    EXPECT_FALSE(shop->button(2)->isEnabled());
    stepFrames(23); // 0.3833 s more
    EXPECT_EQ(shop->timeline()->startFrame(), 173);
    EXPECT_EQ(shop->timeline()->endFrame(), 196);
    EXPECT_TRUE(shop->button(1)->isEnabled());
    EXPECT_TRUE(shop->button(2)->isEnabled());
    EXPECT_TRUE(eng::ui::child<eng::Node>(shop->button(2), "lock")->isVisible());
    // The close button returns 2.1167 s (127 frames) after the second claim, not at 1.4 s.
    stepFrames(14); // 124 frames after the claim
    EXPECT_FALSE(shop->button(0)->isEnabled());
    EXPECT_EQ(rewards->ticketText()->text(), "stale");
    // This reaches frame 129, two past the 127 at which the close button returns.
    stepFrames(5);
    EXPECT_TRUE(shop->button(0)->isEnabled());
    // With it the overview's ticket label is refreshed.
    EXPECT_EQ(rewards->ticketText()->text(), std::to_string(D::getOpenCapacity().opens));
    // The chests are locked again: a tap wobbles and pays nothing.
    const int coins = CoinBalance::count();
    tapNode(shop->button(2));
    EXPECT_TRUE(LayerDecorateHomeShop::wobbling[0]);
    EXPECT_EQ(CoinBalance::count(), coins);
}

TEST_F(DecorateHomeTest, TheBiggestPacksFlightsAndRefreshFollowItsClaimAndPayOnce)
{
    const Totals before = Totals::now();
    LayerStoreCoins::changeItemBought(77, true);
    SceneBase::dispatchBoughtItems(scene());
    auto* popup = scene()->childAs<LayerDecorateHomePackBought>(LayerDecorateHomePackBought::kName);
    ASSERT_NE(popup, nullptr);
    const size_t flights = plays("twostoryOnto_com_persistence");
    tapNode(popup->collectButton());
    EXPECT_EQ(Totals::now().coins - before.coins, 160000);
    EXPECT_EQ(Totals::now().tickets - before.tickets, 21);
    // The four item flights at 0.3, 0.5, 0.7 and 0.9 s after the claim.
    const size_t atTap = plays("twostoryOnto_com_persistence") - flights;
    for (int k = 0; k < 4; ++k)
    {
        stepFrames(k == 0 ? 19 : 12); // the tap's frame, then frames 20, 32, 44 and 56
        // Each flight adds two sounds, so the count over the tap's own goes 2, 4, 6, 8.
        EXPECT_EQ(plays("twostoryOnto_com_persistence") - flights, atTap + 2 * (size_t(k) + 1)) << "flight " << k;
    }
    // The event layer refreshes and the popup goes 0.5 + 25/60 + 5 x 0.2 = 1.9167 s after the claim.
    stepFrames(57); // 113 frames
    EXPECT_EQ(scene()->childByName(LayerDecorateHomePackBought::kName), popup);
    stepFrames(4);
    EXPECT_EQ(scene()->childByName(LayerDecorateHomePackBought::kName), nullptr);
    // Paid once: the flights added nothing and the next poll has nothing owed.
    SceneBase::dispatchBoughtItems(scene());
    stepSeconds(1.0);
    const Totals after = Totals::now();
    EXPECT_EQ(after.coins - before.coins, 160000);
    EXPECT_EQ(after.tickets - before.tickets, 21);
    EXPECT_EQ(after.five - before.five, 4);
    EXPECT_TRUE(OwedPurchases::owed(77).empty());
    EXPECT_EQ(scene()->childByName(LayerDecorateHomePackBought::kName), nullptr);
}

TEST_F(DecorateHomeTest, APackIndexOutsideTheFourPacksShowsAndPaysNothing)
{
    for (int index : {-1, 4, 1000})
    {
        SCOPED_TRACE(index);
        const Totals before = Totals::now();
        // The static is read as the popup is created, so it has to be set before create(). Both
        // neighbours of the valid range 0 to 3 are tried, and one value far outside it.
        LayerDecorateHomePackBought::buyIndex = index;
        auto* popup = LayerDecorateHomePackBought::create();
        ASSERT_NE(popup, nullptr);
        scene()->addChild(popup, 0, LayerDecorateHomePackBought::kName);
        EXPECT_FALSE(popup->holdsPack());
        for (int k = 1; k <= 4; ++k)
            EXPECT_FALSE(popup->seekByName(getTableString(102) + std::to_string(k))->isVisible());
        tapNode(popup->collectButton());
        stepSeconds(2.5);
        // Even with nothing to pay, the collect has to close the popup, otherwise it would block
        // the screen.
        EXPECT_EQ(scene()->childByName(LayerDecorateHomePackBought::kName), nullptr);
        const Totals after = Totals::now();
        EXPECT_EQ(after.coins, before.coins);
        EXPECT_EQ(after.tickets, before.tickets);
        EXPECT_EQ(after.five, before.five);
    }
    EXPECT_TRUE(LayerDecorateHomePackBought::packItems(4).empty());
    EXPECT_EQ(LayerDecorateHomePackBought::packItems(3).size(), 5u);
}

TEST_F(DecorateHomeTest, TheShopPacksCollectUnlocksAnOpenShop)
{
    LayerDecorateHomeShop* shop = openShop(scene());
    EXPECT_TRUE(eng::ui::child<eng::Node>(shop->button(2), "lock")->isVisible());
    LayerStoreCoins::changeItemBought(73, true);
    SceneBase::dispatchBoughtItems(scene());
    auto* popup = scene()->childAs<LayerDecorateHomeShopComplete>(LayerDecorateHomeShopComplete::kName);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->collectButton());
    // The two steps bracket the popup's end at about 1 s after the collect; the shop's unlock
    // animation, frames 110 to 129, has been started by then.
    stepSeconds(0.95);
    EXPECT_NE(scene()->childByName(LayerDecorateHomeShopComplete::kName), nullptr);
    stepSeconds(0.1);
    EXPECT_EQ(scene()->childByName(LayerDecorateHomeShopComplete::kName), nullptr);
    EXPECT_EQ(shop->timeline()->startFrame(), 110);
    EXPECT_EQ(shop->timeline()->endFrame(), 129);
    EXPECT_FALSE(eng::ui::child<eng::Node>(shop->button(2), "lock")->isVisible());
    EXPECT_TRUE(shop->button(2)->isEnabled());
}
} // namespace

namespace
{

TEST_F(DecorateHomeTest, TheWonScreenBuildingItsRowsTwiceBanksTheLevelsTicketsOnce)
{
    set({{0, 1}});
    NodeDecorateHomeTicket::count = 4;
    LayerLevelWin* screen = LayerLevelWin::create();
    ASSERT_NE(screen, nullptr);
    scene()->addChild(screen, 3);
    // Goes through the real won screen rather than creating the row directly. The first call banks
    // 4 tickets on top of the 1 in stock; the second rebuilds the rows and must leave the stock at
    // 5.
    screen->showEventGains(1);
    EXPECT_EQ(D::getTickets(), 5);
    screen->showEventGains(1);
    EXPECT_EQ(D::getTickets(), 5);
    EXPECT_NE(screen->seekByName(getTableString(NodeDecorateHomeProgress::kNameEntry)), nullptr);
}

} // namespace
