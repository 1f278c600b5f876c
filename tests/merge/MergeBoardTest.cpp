// The merge board on the headless stage: the first fill and its stored form, damaged stored
// boards, generators and their badges, and the play rules through real touches.

#include "src/core/CoinBalance.h"
#include "src/core/GameUtils.h"
#include "src/merge/ItemMergeBuildV2Count.h"
#include "src/merge/ItemMergeStorageButton.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/NodeMergeItem.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/base/Clock.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/RingProgress.h"

#include <string>

namespace
{

using testing_support::MergeTest;
using Store = eng::KeyValueStore;
using Board = LayerMergeBoard;

// Fixture for tests that open a board, act on it through touches or direct calls, let time pass,
// then read the cells and the store. Cells are addressed as (col, row), column first. The stored
// plate runs row by row, nine cells to a row, with two numbers a cell: chain, then level. Cell (1,
// 1) is therefore number 1 * 9 + 1 = 10 and its pair starts at index 20.
class MergeBoardTest : public MergeTest
{
protected:
    static int itemCount(const Board* board)
    {
        // Items inside bubbles count too, so a merge that releases a bubble leaves this total
        // unchanged: two items become the result and the bubble.
        int n = 0;
        for (int row = 0; row < Board::kRows; ++row)
            for (int col = 0; col < Board::kCols; ++col)
                n += board->itemAt(col, row)->isEmpty() ? 0 : 1;
        return n;
    }
    static MergeItemData at(const Board* board, int col, int row) { return board->itemAt(col, row)->item(); }
    /// A tap that selects, then one that acts, a few frames apart.
    void tapTwice(eng::Vec2 p)
    {
        // The frames between the taps let the selection take effect, so that the second tap finds
        // the item already selected.
        tapAt(p);
        stepFrames(3);
        tapAt(p);
        stepFrames(3);
    }
    /// Closes the board and opens it again from the store.
    Board* reopen(Board* board)
    {
        // The frame after the removal lets the old board go before the next one opens, since
        // Board::instance must be clear by then. Callers must go on with the returned pointer, not
        // the old one, and fetch their items again.
        board->removeFromParent();
        stepFrames(1);
        return openBoard();
    }
};

TEST_F(MergeBoardTest, AFreshBoardHolds31ItemsAndSavesAllCells)
{
    Board* board = openBoard();
    EXPECT_EQ(itemCount(board), 31);
    EXPECT_EQ(at(board, 7, 1), (MergeItemData{4, 1}));
    EXPECT_EQ(at(board, 8, 1), (MergeItemData{4, 1}));
    for (int col : {7, 8})
        for (int row : {5, 6})
            EXPECT_TRUE(board->itemAt(col, row)->isEmpty());
    // Indexed by chain number, with empty cells landing in entry 0. The four chains checked below
    // give 9 + 7 + 7 + 6 = 29, and the two (4, 1) items above bring the total to 31.
    int chains[30] = {};
    for (int row = 0; row < Board::kRows; ++row)
        for (int col = 0; col < Board::kCols; ++col)
            ++chains[board->itemAt(col, row)->type()];
    EXPECT_EQ(chains[5], 9);
    EXPECT_EQ(chains[2], 7);
    EXPECT_EQ(chains[7], 7);
    EXPECT_EQ(chains[8], 6);

    const std::string plate = stored(Board::kPlateKey);
    EXPECT_EQ(plate.back(), '*');
    // 7 rows of 9 cells with two numbers each make 126; unusable cells are written as well.
    EXPECT_EQ(savedPlate().size(), 126u);
    EXPECT_EQ(stored(Board::kBirthKey), "");
    // The census: 31 board items, then the three storage slots.
    EXPECT_EQ(Board::itemDatas.size(), 31u + 3u);
    EXPECT_EQ(Board::instance, board);
    board->removeFromParent();
    stepFrames(1);
    EXPECT_EQ(Board::instance, nullptr);
}

TEST_F(MergeBoardTest, ABoardInItsStoredFormReloadsWithoutAWarning)
{
    // Every number followed by "*", the form the board writes, with a charged generator.
    storePlate({{{0, 0}, {3, 2}}, {{1, 0}, {5, 1}}});
    Store::shared().setString(Board::kBirthKey, "1*0*2*0*0*0*0*");
    Board* board = openBoard();
    EXPECT_EQ(at(board, 0, 0), (MergeItemData{3, 2}));
    EXPECT_EQ(itemCount(board), 2);
    board = reopen(board);
    EXPECT_EQ(at(board, 1, 0), (MergeItemData{5, 1}));
    // Checked after the reopen, so neither the hand-written form nor the one the board saved
    // itself may cause a log entry for these keys.
    EXPECT_EQ(logCount(Board::kPlateKey), 0);
    EXPECT_EQ(logCount(Board::kBirthKey), 0);
}

TEST_F(MergeBoardTest, DamagedStoredBoardsLoadWhatTheyCanAsEmptyCells)
{
    struct Case
    {
        const char* name;
        std::string plate;
        std::string bubbles;
        MergeItemData cell0; // what cell (0, 0) holds after the load
        // Expected count after the load. Most cases put a good (3, 2) in cell (1, 0) behind the
        // damaged first cell, so a 1 here shows that one bad cell does not cost the rest of the
        // board.
        int items;
    };
    // Fills the list up with zeros to a full plate. plateOf({99, 1, 3, 2}) puts (99, 1) in cell
    // (0, 0), (3, 2) in cell (1, 0) and leaves the other 61 cells empty.
    const auto plateOf = [](std::vector<int> pairs)
    {
        std::string s;
        for (int i = 0; i < 126; ++i)
            s += std::to_string(i < int(pairs.size()) ? pairs[size_t(i)] : 0) + "*";
        return s;
    };
    std::vector<int> bottomRight(126, 0);
    // Cell (8, 6) is number 6 * 9 + 8 = 62, so its pair fills the last two places, 124 and 125.
    bottomRight[2 * (6 * 9 + 8)] = 3;
    bottomRight[2 * (6 * 9 + 8) + 1] = 2;
    // The plate with 122 sevens is 126 characters long but holds only three numbers, which tells a
    // check on text length from one on the count of numbers. The two-number plate gives the 31
    // items of a fresh board instead of a nearly empty one.
    const Case cases[] = {
        {"an unknown chain", plateOf({99, 1, 3, 2}), "", {}, 1},
        {"level 0", plateOf({3, 0, 3, 2}), "", {}, 1},
        {"above the chain's last level", plateOf({1, 8, 3, 2}), "", {}, 1},
        {"an item in an unusable cell",
         [&]
         {
             std::string s;
             for (int v : bottomRight)
                 s += std::to_string(v) + "*";
             return s;
         }(),
         "",
         {},
         0},
        {"126 characters of few numbers", "3*2*" + std::string(122, '7'), "", {3, 2}, 1},
        {"a garbage bubble list", plateOf({0, 0, 3, 2}), "nonsense", {}, 1},
        {"the retired chain 15", plateOf({15, 2}), "", {23, 4}, 1},
        {"a money item", plateOf({16, 1}), "", {16, 1}, 1},
        {"too short to be a board", "3*2*", "", {4, 1}, 31},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both keys are written on every pass, because the board opened in the pass before has
        // saved its own state under them.
        Store::shared().setString(Board::kPlateKey, c.plate);
        Store::shared().setString(NodeMergeItem::kBubbleKey, c.bubbles);
        Board* board = openBoard();
        EXPECT_EQ(itemCount(board), c.items);
        if (c.items != 31)
        {
            EXPECT_EQ(at(board, 0, 0), c.cell0);
        }
        // Whatever was loaded, the store must hold a full plate again afterwards, even where the
        // input had two or three numbers.
        EXPECT_EQ(savedPlate().size(), 126u);
        board->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(MergeBoardTest, TwoChargedGeneratorsMergeIntoAPlainItem)
{
    Board* board = openBoardWith({{{0, 0}, {17, 1}}, {{1, 0}, {17, 1}}});
    EXPECT_TRUE(board->itemAt(0, 0)->charged());
    EXPECT_NE(board->itemAt(0, 0)->light(), nullptr);
    EXPECT_NE(stored(Board::kBirthKey), "");
    drag(cellPoint(0, 0), cellPoint(1, 0));
    // More than a whole second, so that anything the board refreshes once a second has had its
    // turn before the light and badge are checked.
    stepSeconds(1.1);
    NodeMergeItem* made = board->itemAt(1, 0);
    EXPECT_EQ(made->item(), (MergeItemData{17, 2}));
    EXPECT_TRUE(board->itemAt(0, 0)->isEmpty());
    // The charges of the two sources are not added up or passed on: the merged item starts with
    // none.
    EXPECT_FALSE(made->charged());
    EXPECT_EQ(made->charges(), 0);
    EXPECT_EQ(made->light(), nullptr);
    EXPECT_EQ(made->badge(), nullptr);
    EXPECT_EQ(stored(Board::kBirthKey), "");
}

TEST_F(MergeBoardTest, TwoEqualItemsMergeAndReleaseABubble)
{
    Board* board = openBoardWith({{{0, 0}, {3, 5}}, {{2, 3}, {3, 5}}, {{4, 4}, {22, 10}}, {{5, 4}, {22, 10}}});
    // Dragging over the other (3, 5) shows the merge hint.
    eng::TouchDispatch& touches = eng::Stage::instance().touches();
    // The touch is sent phase by phase, since the hint has to be seen while the finger is still
    // down over the target. It belongs to the dragged item, not to the one beneath it.
    touches.inject(eng::TouchDispatch::Phase::Began, 0, cellPoint(0, 0));
    stepFrames(1);
    touches.inject(eng::TouchDispatch::Phase::Moved, 0, cellPoint(2, 3));
    stepFrames(1);
    ASSERT_NE(board->itemAt(0, 0)->mergeHint(), nullptr);
    EXPECT_TRUE(board->itemAt(0, 0)->mergeHint()->isVisible());
    touches.inject(eng::TouchDispatch::Phase::Ended, 0, cellPoint(2, 3));
    stepFrames(1);

    EXPECT_EQ(at(board, 2, 3), (MergeItemData{3, 6}));
    EXPECT_TRUE(board->itemAt(0, 0)->isEmpty());
    // The bubble's cell is not fixed, so the whole board is searched. It must hold a copy of the
    // merge result, with its full 60 seconds left.
    int bubbles = 0;
    for (int row = 0; row < Board::kRows; ++row)
        for (int col = 0; col < Board::kCols; ++col)
            if (board->itemAt(col, row)->inBubble())
            {
                ++bubbles;
                EXPECT_EQ(at(board, col, row), (MergeItemData{3, 6}));
                EXPECT_EQ(NodeMergeItem::getBubbleLeft(col, row), 60);
            }
    EXPECT_EQ(bubbles, 1);
    EXPECT_NE(stored(NodeMergeItem::kBubbleKey), "");

    // Chain 22 stops at level 10 and never rises into another chain.
    drag(cellPoint(4, 4), cellPoint(5, 4));
    stepSeconds(0.5);
    // Both items stay as they were, and the dragged one must also be drawn back at its own cell.
    EXPECT_EQ(at(board, 4, 4), (MergeItemData{22, 10}));
    EXPECT_EQ(at(board, 5, 4), (MergeItemData{22, 10}));
    EXPECT_EQ(board->itemAt(4, 4)->position(), cellPoint(4, 4));

    // The bubble runs out a minute later and its item goes, on the board and in the store.
    stepSeconds(61);
    // The four items before were the merged (3, 6), its bubble and the two (22, 10); only the
    // bubble goes. The reopened board must agree, or the expired item would come back from the
    // store.
    EXPECT_EQ(itemCount(board), 3);
    EXPECT_EQ(itemCount(reopen(board)), 3);
}

TEST_F(MergeBoardTest, AWildStoneCopiesWhatItReachesAndSwapsWithTheRest)
{
    Board* board = openBoardWith({{{0, 0}, {25, 4}}, {{1, 0}, {7, 12}}, {{3, 0}, {25, 4}}, {{4, 0}, {7, 13}}});
    drag(cellPoint(0, 0), cellPoint(1, 0));
    stepSeconds(0.5);
    // The stone turns into the item it was dropped on, and the target stays. A level 4 stone
    // reaches level 12 of chain 7 but not level 13, so the second drag below merely swaps the two.
    EXPECT_EQ(at(board, 0, 0), (MergeItemData{7, 12}));
    EXPECT_EQ(at(board, 1, 0), (MergeItemData{7, 12}));

    drag(cellPoint(3, 0), cellPoint(4, 0));
    stepSeconds(0.5);
    EXPECT_EQ(at(board, 3, 0), (MergeItemData{7, 13}));
    EXPECT_EQ(at(board, 4, 0), (MergeItemData{25, 4}));

    // Dropped on an empty cell it moves there.
    drag(cellPoint(4, 0), cellPoint(4, 2));
    stepSeconds(0.5);
    EXPECT_TRUE(board->itemAt(4, 0)->isEmpty());
    EXPECT_EQ(at(board, 4, 2), (MergeItemData{25, 4}));
}

TEST_F(MergeBoardTest, ASwapKeepsAHalfUsedGeneratorsCharges)
{
    Board* board = openBoardWith({{{0, 0}, {17, 1}}, {{1, 0}, {1, 1}}, {{0, 2}, {28, 1}}});
    // The second argument is the number of charges and the third the time at which the wait ends.
    // Ten is a part-used amount, so a generator set up anew by the swap would show a different
    // number.
    board->itemAt(0, 0)->setGeneratorState(true, 10, 0, false, 0, 0);
    const int waitEnd = board->itemAt(0, 2)->coolDownEnd();
    board->save();
    // Lets the clock move on before the drags; a wait started afresh by the move would then end
    // later than waitEnd.
    stepSeconds(5);
    drag(cellPoint(0, 0), cellPoint(1, 0));
    drag(cellPoint(0, 2), cellPoint(1, 2));
    stepSeconds(0.5);
    EXPECT_EQ(at(board, 1, 0), (MergeItemData{17, 1}));
    EXPECT_EQ(board->itemAt(1, 0)->charges(), 10);
    EXPECT_EQ(at(board, 0, 0), (MergeItemData{1, 1}));
    // Generator state travels with the item, not with the cell: the plain item that lands here
    // must not inherit the charges.
    EXPECT_FALSE(board->itemAt(0, 0)->charged());
    EXPECT_EQ(board->itemAt(1, 2)->coolDownEnd(), waitEnd); // the wait goes on, not anew
    EXPECT_EQ(board->itemAt(0, 2)->badge(), nullptr);
    EXPECT_NE(board->itemAt(1, 2)->badge(), nullptr);
}

TEST_F(MergeBoardTest, AGeneratorProducesOnTheSecondTapAndRecharges)
{
    Board* board = openBoardWith({{{0, 0}, {17, 1}}, {{3, 3}, {26, 1}}});
    // One charge each, so a single product empties them and shows what follows the last charge.
    board->itemAt(0, 0)->setGeneratorState(true, 1, 0, false, 0, 0);
    board->itemAt(3, 3)->setGeneratorState(true, 1, 0, false, 0, 0);
    board->save();

    tapAt(cellPoint(0, 0));
    stepFrames(3);
    EXPECT_EQ(itemCount(board), 2); // the first tap only selects
    EXPECT_EQ(board->selection(), (MergeCell{0, 0}));
    tapAt(cellPoint(0, 0));
    stepSeconds(1.1);
    EXPECT_EQ(itemCount(board), 3);
    NodeMergeItem* generator = board->itemAt(0, 0);
    EXPECT_EQ(generator->charges(), 0);
    EXPECT_EQ(generator->light(), nullptr);
    ASSERT_NE(generator->badge(), nullptr);
    // A second has passed since the charge was used, hence the - 1; the wait itself is 14400
    // seconds, or four hours.
    EXPECT_EQ(generator->coolDownEnd(), getGameTime() - 1 + 14400);
    auto* badge = static_cast<ItemMergeBuildV2Count*>(generator->badge());
    // The ring fills as the wait goes by. With 14399 of 14400 seconds left it stands at about
    // 0.007 percent.
    EXPECT_NEAR(badge->ring()->percent(), 100.0f - (14399.0f / 14400.0f) * 100.0f, 0.1f);

    // Jumps the clock without running frames; the step after it gives the board the chance to
    // notice that the wait is over.
    eng::Clock::advance(14400);
    stepSeconds(1.1);
    EXPECT_EQ(generator->charges(), 18);
    EXPECT_NE(generator->light(), nullptr);
    EXPECT_EQ(generator->badge(), nullptr);

    // A coins box that does not recharge leaves with its last charge.
    tapTwice(cellPoint(3, 3));
    EXPECT_EQ(at(board, 3, 3), (MergeItemData{}));
}

TEST_F(MergeBoardTest, AGeneratorWaitingForItsFirstChargeKeepsItsWaitAcrossAReload)
{
    Board* board = openBoardWith({{{2, 2}, {1, 1}}});
    NodeMergeItem* box = board->placeRandomly(28, 1);
    ASSERT_NE(box, nullptr);
    stepSeconds(1.1);
    EXPECT_EQ(box->light(), nullptr);
    EXPECT_NE(box->badge(), nullptr);
    const int end = box->coolDownEnd();
    EXPECT_EQ(end, getGameTime() - 1 + 600);
    // Taken down before the reopen, as the placement is random and box belongs to the board that
    // is about to close.
    const MergeCell cell{box->col(), box->row()};
    EXPECT_NE(stored(Board::kBirthKey), "");

    stepSeconds(100);
    board = reopen(board);
    // The end is an absolute time, so the 100 seconds spent before the reload still count and the
    // wait does not start over.
    EXPECT_EQ(board->itemAt(cell)->coolDownEnd(), end);
    eng::Clock::advance(600);
    stepSeconds(1.1);
    EXPECT_EQ(board->itemAt(cell)->charges(), 14);
    EXPECT_NE(board->itemAt(cell)->light(), nullptr);
}

TEST_F(MergeBoardTest, ACoinsItemPaysOnceHoweverFastItIsTapped)
{
    Board* board = openBoardWith({{{1, 1}, {22, 3}}});
    const int coins = CoinBalance::count();
    tapAt(cellPoint(1, 1));
    stepFrames(2);
    // Five more taps only two frames apart land while the item is still on its way out. A payment
    // for each would multiply the 80 coins.
    for (int i = 0; i < 5; ++i)
    {
        tapAt(cellPoint(1, 1));
        stepFrames(2);
    }
    EXPECT_EQ(CoinBalance::count() - coins, 80);
    // Saved as gone in the same moment it paid.
    EXPECT_EQ(savedPlate()[2 * 10], 0);
    stepSeconds(0.6);
    EXPECT_TRUE(board->itemAt(1, 1)->isEmpty());
    EXPECT_EQ(CoinBalance::count() - coins, 80);
}

TEST_F(MergeBoardTest, AnItemDroppedOnTheStorageButtonLeavesTheBoardOnce)
{
    Board* board = openBoardWith({{{0, 0}, {5, 3}}, {{1, 0}, {5, 3}}});
    eng::Node* spot = eng::Node::create();
    spot->setPosition(1000, 300);
    scene()->addChild(spot);
    ItemMergeStorageButton* button = ItemMergeStorageButton::create();
    button->setNodes(spot, scene());
    board->setStorageButton(button);

    // Ten units off the button's spot in both directions, so the drop need not hit its exact
    // position.
    drag(cellPoint(0, 0), {1010, 310});
    EXPECT_EQ(LayerMergeStorage::types[0], 5);
    EXPECT_EQ(LayerMergeStorage::levels[0], 3);
    EXPECT_EQ(savedPlate()[0], 0); // the board is written without it at once
    // Within the 0.3 s the cell takes no touch: the other (5, 3) cannot merge into it.
    drag(cellPoint(1, 0), cellPoint(0, 0));
    EXPECT_EQ(at(board, 1, 0), (MergeItemData{5, 3}));
    // Past the 0.3 s, after which the cell is empty on the board as it already is in the store.
    stepSeconds(0.35);
    EXPECT_TRUE(board->itemAt(0, 0)->isEmpty());
    EXPECT_EQ(itemCount(board), 1);

    // With every slot taken the item snaps back.
    LayerMergeStorage::load();
    Store::shared().setString("merge_storage", "1*1*1*1*1*1");
    drag(cellPoint(1, 0), {1010, 310});
    stepSeconds(0.5);
    EXPECT_EQ(at(board, 1, 0), (MergeItemData{5, 3}));
    EXPECT_EQ(board->itemAt(1, 0)->position(), cellPoint(1, 0));
}

TEST_F(MergeBoardTest, APutInFeedsTheGeneratorOnce)
{
    Board* board = openBoardWith({{{0, 0}, {13, 6}}, {{1, 0}, {29, 3}}, {{2, 0}, {29, 3}}});
    EXPECT_NE(board->itemAt(0, 0)->putInBar(), nullptr);
    drag(cellPoint(1, 0), cellPoint(0, 0));
    EXPECT_TRUE(board->itemAt(1, 0)->isEmpty());
    // The item is used up by the generator, so its cell empties and the count rises to 1.
    EXPECT_EQ(board->itemAt(0, 0)->putInCount(0), 1);
    drag(cellPoint(2, 0), cellPoint(0, 0));
    stepSeconds(1.1);
    EXPECT_EQ(at(board, 0, 0), (MergeItemData{29, 3})); // the second is swapped in
    EXPECT_EQ(at(board, 2, 0), (MergeItemData{13, 6}));
    // The count stays at 1 and moves along with the generator to its new cell.
    EXPECT_EQ(board->itemAt(2, 0)->putInCount(0), 1);
}

TEST_F(MergeBoardTest, PlacingAndRemovingMindBubblesFullBoardsAndOldGeneratorState)
{
    Board* board = openBoardWith({{{0, 0}, {5, 1}}, {{1, 0}, {5, 1}}, {{2, 0}, {17, 1}}});
    board->itemAt(0, 0)->setBubble(true, true, 60);
    // The first (5, 1) outside a bubble goes.
    EXPECT_TRUE(board->removeItem(5, 1));
    EXPECT_EQ(at(board, 0, 0), (MergeItemData{5, 1}));
    EXPECT_TRUE(board->itemAt(1, 0)->isEmpty());
    // One (5, 1) is still on the board, but in a bubble, so there is nothing to remove.
    EXPECT_FALSE(board->removeItem(5, 1));

    // A paid bubble leaves the item as a plain one and its timer goes.
    board->itemAt(0, 0)->popBubble();
    EXPECT_FALSE(board->itemAt(0, 0)->inBubble());
    EXPECT_EQ(NodeMergeItem::getBubbleLeft(0, 0), 0);
    // Time for a leftover bubble timer to fire; the item must outlive it.
    stepSeconds(1.1);
    EXPECT_EQ(at(board, 0, 0), (MergeItemData{5, 1}));

    // A recharging generator sold, then a plain item in its cell: no badge, no products.
    board->itemAt(2, 0)->setGeneratorState(true, 0, getGameTime() + 100, false, 0, 0);
    stepSeconds(1.1);
    ASSERT_NE(board->itemAt(2, 0)->badge(), nullptr);
    board->removeItemAt(2, 0);
    ASSERT_TRUE(board->placeInFirstFreeCell(5, 2, 0, 0, 0, 0, 0)); // (1, 0) is the first free cell
    board->itemAt(2, 0)->set(3, 1, true);
    stepSeconds(1.1);
    EXPECT_EQ(board->itemAt(2, 0)->badge(), nullptr);
    // An empty item is the answer when there is nothing to produce.
    EXPECT_EQ(board->itemAt(2, 0)->produce(), (MergeItemData{}));

    // With two free cells three random items do not fit; a single free cell takes a placement.
    for (int row = 0; row < Board::kRows; ++row)
        for (int col = 0; col < Board::kCols; ++col)
            if (Board::isValidCell(col, row) && board->itemAt(col, row)->isEmpty() && !(col == 8 && row == 4) &&
                !(col == 6 && row == 6))
                board->itemAt(col, row)->set(1, 1, false);
    // The filling above leaves only (8, 4) and (6, 6) free, and the checks below rely on exactly
    // these two.
    ASSERT_EQ(board->countFreeCells(), 2);
    board->addRandomItems(3, 1);
    // All or nothing: with room for two of the three, none is placed.
    EXPECT_EQ(board->countFreeCells(), 2);
    // Leaves (8, 4) as the one free cell, which makes the random placement predictable. Once it is
    // taken, both ways of adding an item return null.
    board->itemAt(6, 6)->set(1, 1, false);
    NodeMergeItem* placed = board->placeRandomly(9, 2);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed, board->itemAt(8, 4));
    EXPECT_EQ(board->placeRandomly(9, 2), nullptr);
    EXPECT_EQ(board->addBubbleItem(9, 2), nullptr);
}

TEST_F(MergeBoardTest, IdleHintsStartSixSecondsAfterTheBoardOpens)
{
    // Two pairs of equal items, of which only the (5, 1) pair can merge, so only that one may be
    // hinted at.
    Board* board = openBoardWith({{{0, 0}, {5, 1}}, {{4, 4}, {5, 1}}, {{2, 2}, {22, 10}}, {{3, 3}, {22, 10}}});
    // (22, 10) is the coins chain's last level and never rises into another chain: no pair.
    ASSERT_EQ(board->mergePairs().size(), 4u); // (0,0)-(4,4) and (4,4)-(0,0)
    // The two steps add up to 5.5 and then 6.5 seconds, one on each side of the six-second mark.
    stepSeconds(5.5);
    EXPECT_EQ(board->itemAt(0, 0)->runningActionCount(), 0u);
    stepSeconds(1.0);
    EXPECT_EQ(board->itemAt(0, 0)->runningActionCount(), 1u);
    EXPECT_EQ(board->itemAt(4, 4)->runningActionCount(), 1u);
    EXPECT_EQ(board->itemAt(2, 2)->runningActionCount(), 0u);
}

} // namespace
