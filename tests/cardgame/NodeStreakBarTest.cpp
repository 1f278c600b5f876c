// The streak bar: its mark and multiplier rules and the cycles it draws, and a bar on the stage
// that fills, pays its coins through the coin flight, takes an undo back and is cleared.

#include "src/cardgame/NodeStreakBar.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "src/core/StringTable.h"
#include "src/core/CoinBalance.h"
#include "tests/common/GameTest.h"

#include <array>

namespace
{

using Marks = std::array<int, NodeStreakBar::kSteps>;

TEST(NodeStreakBarRules, MarksOfCardKinds)
{
    // card kind -> mark image: the wild card (5) and kind 6 are the 7, every other kind is kind + 1
    const int cases[][2] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {5, 7}, {6, 7}, {7, 8}, {8, 9}, {24, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(NodeStreakBar::markOf(c[0]), c[1]) << c[0];
}

TEST(NodeStreakBarRules, MultiplierOfThePlayedKinds)
{
    struct Case
    {
        std::array<int, 4> kinds; // the cards played, one per step
        int multiplier;
    };
    const Case cases[] = {
        {{0, 0, 0, 5}, 4}, // the wild card's 7 matches
        {{0, 0, 0, 6}, 4}, // so does kind 6's
        {{0, 0, 0, 7}, 1}, // kind 7 is an 8 of its own, not a 7
        {{7, 7, 7, 7}, 4}, {{7, 7, 5, 7}, 4}, {{6, 7, 7, 7}, 4}, {{7, 8, 7, 8}, 1}, // 8 and 9 are of two pairs
        {{8, 9, 8, 9}, 2},                                                          // 9 and 10 are one pair
        {{8, 8, 6, 8}, 4}, {{0, 1, 5, 6}, 2}, {{2, 3, 6, 2}, 2}, {{4, 5, 7, 4}, 1},
    };
    for (const Case& c : cases)
    {
        Marks marks{};
        for (size_t k = 0; k < c.kinds.size(); ++k)
            marks[k + 2] = NodeStreakBar::markOf(c.kinds[k]);
        EXPECT_EQ(NodeStreakBar::multiplierOf(marks), c.multiplier)
            << c.kinds[0] << c.kinds[1] << c.kinds[2] << c.kinds[3];
    }
}

TEST(NodeStreakBarRules, MultiplierByHowAlikeTheMarksAre)
{
    struct Case
    {
        Marks marks; // empty slots are 0
        int multiplier;
    };
    const Case cases[] = {
        {{0, 0, 3, 3, 3, 3}, 4}, {{0, 0, 1, 2, 2, 1}, 2}, {{0, 0, 1, 3, 1, 3}, 1}, {{0, 0, 7, 3, 3, 3}, 4},
        {{0, 7, 5, 6, 5, 6}, 2}, {{0, 7, 7, 7, 7, 7}, 4}, {{0, 4, 3, 4, 3, 3}, 2}, {{0, 2, 3, 2, 2, 2}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NodeStreakBar::multiplierOf(c.marks), c.multiplier)
            << c.marks[1] << c.marks[2] << c.marks[3] << c.marks[4] << c.marks[5];
}

TEST(NodeStreakBarRules, CyclesByTheirNumber)
{
    struct Case
    {
        int r, previous, roll;
        int kind, needed;
    };
    const Case cases[] = {
        {0, 0, 90, 0, 4}, {0, 0, 89, 1, 5}, {0, 0, 199, 0, 4}, // r 0: coins one time in ten
        {1, 1, 0, 0, 4},  {1, 0, 0, 1, 5},                     // r 1: after cards a coin cycle
        {2, 0, 5, 2, 5},  {3, 0, 3, 0, 4},  {7, 0, 4, 1, 5},   {9, 0, 5, 2, 5},
    };
    for (const Case& c : cases)
    {
        const NodeStreakBar::Cycle cycle = NodeStreakBar::drawCycle(c.r, c.previous, c.roll);
        EXPECT_EQ(cycle.kind, c.kind) << c.r << " " << c.roll;
        EXPECT_EQ(cycle.needed, c.needed) << c.r << " " << c.roll;
    }
}

class NodeStreakBarTest : public testing_support::GameTest
{
protected:
    NodeStreakBar* makeBar()
    {
        eng::Node* holder = eng::Node::create();
        scene()->addChild(holder);
        spot_ = eng::Node::create();
        holder->addChild(spot_);
        NodeStreakBar* bar = NodeStreakBar::create();
        bar->setNodes(spot_, holder);
        return bar;
    }
    eng::Node* spot_ = nullptr;
    /// Draws cycles until the bar is a coin cycle (the first cycle is drawn at random).
    void toCoinCycle(NodeStreakBar* bar)
    {
        for (int k = 0; k < 50 && bar->rewardKind() != NodeStreakBar::kRewardCoins; ++k)
            bar->rollReward();
        ASSERT_EQ(bar->rewardKind(), NodeStreakBar::kRewardCoins);
    }
};

TEST_F(NodeStreakBarTest, AFullCoinCyclePaysItsMultiplierAndDrawsTheNextCycle)
{
    NodeStreakBar* bar = makeBar();
    toCoinCycle(bar);
    ASSERT_EQ(bar->needed(), 4);
    const int before = CoinBalance::count();
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(bar->advanceStreak(2)); // goals of 4 or 5 never report the step before
    // The marks fill from the last step towards the first.
    EXPECT_EQ(bar->marks(), (Marks{0, 3, 3, 3, 0, 0}));
    bar->advanceStreak(5); // the wild card's mark matches the others
    EXPECT_TRUE(bar->isPaying());
    // More plays while the bar pays neither overrun the marks nor pay again.
    bar->advanceStreak(0);
    bar->decreaseStreak(0);
    EXPECT_EQ(bar->count(), 4);
    stepSeconds(4.0);
    EXPECT_EQ(CoinBalance::count() - before, 400);
    EXPECT_EQ(bar->cycleNumber(), 1);
    EXPECT_EQ(bar->count(), 0);
    EXPECT_EQ(bar->marks(), Marks{});
}

TEST_F(NodeStreakBarTest, AKindWithoutAPictureShowsTheStandInAndCountsByItsNumber)
{
    NodeStreakBar* bar = makeBar();
    toCoinCycle(bar);
    const int before = CoinBalance::count();
    for (int kind : {0, 0, 0})
        bar->advanceStreak(kind);
    bar->advanceStreak(7); // an 8, which no picture shows
    EXPECT_EQ(bar->marks(), (Marks{8, 1, 1, 1, 0, 0}));
    auto* first = dynamic_cast<eng::ui::Image*>(spot_->seekByName(getTableString(705)));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->frameName(), "device/pumpkin/type8.png");
    stepSeconds(4.0);
    EXPECT_EQ(CoinBalance::count() - before, 100); // 1, 1, 1 and 8 are not alike
}

TEST_F(NodeStreakBarTest, AnUndoTakesTheNewestStepAndADrawClearsTheBar)
{
    NodeStreakBar* bar = makeBar();
    bar->advanceStreak(0);
    bar->advanceStreak(1);
    bar->decreaseStreak(1);
    EXPECT_EQ(bar->count(), 1);
    const int needed = bar->needed();
    Marks one{};
    one[size_t(needed - 1)] = 1;
    EXPECT_EQ(bar->marks(), one);
    bar->resetStreak();
    EXPECT_EQ(bar->count(), 0);
    EXPECT_EQ(bar->marks(), Marks{});
    bar->decreaseStreak(0); // nothing below 0
    EXPECT_EQ(bar->count(), 0);
}

TEST_F(NodeStreakBarTest, AHiddenBarTakesNoStepAndARestartIsAsNew)
{
    NodeStreakBar* bar = makeBar();
    toCoinCycle(bar);
    for (int k = 0; k < 4; ++k)
        bar->advanceStreak(3);
    stepSeconds(2.0);
    EXPECT_EQ(bar->cycleNumber(), 1);
    bar->restart();
    EXPECT_EQ(bar->cycleNumber(), 0);
    EXPECT_EQ(bar->count(), 0);

    spot_->setVisible(false); // the HUD hides the bar's placeholder on levels 1 and 2
    EXPECT_FALSE(bar->advanceStreak(0));
    EXPECT_EQ(bar->count(), 0);
}

} // namespace
