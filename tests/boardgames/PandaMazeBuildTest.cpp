// The panda maze's build screen and its stage chain on the headless stage over the real store:
// what a build spends and pays, when the stage chest opens, the last stage's chain through to the
// next building, and the screen drawn from the stored count.

#include "src/boardgames/LayerPandaMazeBuild.h"
#include "src/boardgames/LayerPandaMazeChestRewardBox.h"
#include "src/boardgames/LayerPandaMazeComplete.h"
#include "src/boardgames/LayerPandaMazeCongrats.h"
#include "src/boardgames/LayerPandaMazeFoundAll.h"
#include "src/boardgames/LayerPandaMazeStart.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "tests/common/GameTest.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <set>
#include <string>

namespace
{

using Maze = PandaMazeLayer;
using Build = LayerPandaMazeBuild;

// Plays the build screen as a player would: a test stores a part count and a harvest, opens the
// screen, taps build, and follows the popups that come after. Two counts matter throughout: the
// stored one, written at the tap, and the static Build::buildIndex, which the screen shows and
// which may lag behind it. A finished stage leads from chest to stage reward, and after the last
// part on through the found-all, congratulation and start popups. Rewards are paid with the tap,
// so the tests compare coin balances again later in the chain to show that collecting adds
// nothing.
class PandaMazeBuildTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Maze::unloadConfigs();
        EventScheduler::unloadEventConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::PandaMaze, getGameTime() + 500000);
        Maze::reset();
        // At step 10 the final guide stays hidden; the last test sets other steps itself.
        Maze::setGuideStep(10);
        LangText::setLanguageIndex(0);
    }
    void TearDown() override
    {
        Maze::unloadConfigs();
        EventScheduler::unloadEventConfigs();
        GameTest::TearDown();
    }
    static void setStored(int count, int harvest)
    {
        // Adding -1 clears the stored count instead of lowering it by one. That makes the next
        // line set an exact value, for example 3 right after a case that stored 13.
        Maze::addBuildIndex(-1);
        Maze::addBuildIndex(count);
        // The harvest can only be added to here, so the difference is added: to reach 23 from 100
        // this adds -77.
        Maze::addHarvestCount(harvest - Maze::getHarvestCount());
    }
    Build* open()
    {
        Build* build = Build::create();
        EXPECT_NE(build, nullptr);
        scene()->addChild(build, 0, getTableString(Build::kNameEntry));
        stepSeconds(0.5); // the opening, after which the buttons take taps
        EXPECT_TRUE(build->isReady());
        return build;
    }
    /// A player's tap on the popup's button, once its opening has enabled it.
    void press(eng::Node*, eng::ui::Widget* button)
    {
        // A failed ASSERT leaves only this helper, so the test that called it goes on.
        ASSERT_NE(button, nullptr);
        // The wait is capped at 30 frames, after which the tap is sent even if the button is still
        // disabled.
        for (int frame = 0; frame < 30 && !button->isEnabled(); ++frame)
            stepFrames(1);
        touchTap(button);
    }
    template <class T> T* child(std::string_view name) const { return scene()->childAs<T>(name); }
    static int visibleParts(Build* build)
    {
        int n = 0;
        for (int i = 0; i < Build::kParts; ++i)
            n += build->part(i)->isVisible() ? 1 : 0;
        return n;
    }
};

TEST_F(PandaMazeBuildTest, TheScreenDrawsTheStoredCount)
{
    struct Case
    {
        int count;
        const char* cost;
        const char* progress;
        // Index of the one visible picture, 0 to 5. A count on a stage's end already belongs to
        // the next stage: 13 closes the third stage, so picture 3 shows with 0 of the 5 parts up
        // to 18. With 29 the last stage, which began after 24, has 5 of 6.
        int stage;
        const char* stageProgress;
    };
    // stored count, cost text, build progress, stage picture, stage progress
    static constexpr Case kCases[] = {{0, "20", "0/30", 0, "0/4"},
                                      {13, "560", "13/30", 3, "0/5"},
                                      {3, "100", "3/30", 0, "3/4"},
                                      {29, "1890", "29/30", 5, "5/6"}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.count);
        setStored(c.count, 0);
        Build* build = open();
        // The static is loaded from the store on opening, so the value left by the previous case
        // does not carry over.
        EXPECT_EQ(Build::buildIndex, c.count);
        EXPECT_EQ(visibleParts(build), c.count);
        EXPECT_EQ(build->costText()->text(), c.cost);
        EXPECT_EQ(build->progressText()->text(), c.progress);
        EXPECT_EQ(build->stageText()->text(), c.stageProgress);
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(build->stagePicture(s)->isVisible(), s == c.stage) << s;
        build->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(PandaMazeBuildTest, TooLittleHarvestPlaysTheTipForTwoSecondsAndSpendsNothing)
{
    // 23 is less than the second part costs, so the tap may only start the tip.
    setStored(1, 23);
    Build* build = open();
    press(build, build->buildButton());
    EXPECT_EQ(Maze::getHarvestCount(), 23);
    EXPECT_EQ(Maze::getBuildIndex(), 1);
    EXPECT_TRUE(build->tipTimeline()->isPlaying());
    EXPECT_FALSE(build->isReady());
    press(build, build->buildButton()); // ignored while the tip shows
    // The checks at 1.9 s and 2.1 s lie on either side of the tip's two seconds.
    stepSeconds(1.9);
    EXPECT_FALSE(build->isReady());
    stepSeconds(0.2);
    EXPECT_TRUE(build->isReady());
    EXPECT_EQ(Maze::getHarvestCount(), 23);
}

TEST_F(PandaMazeBuildTest, APartWithinAStageOnlyRefreshesTheStage)
{
    // The third part costs 70, which leaves 30 of the 100.
    setStored(2, 100);
    Build* build = open();
    press(build, build->buildButton());
    EXPECT_EQ(Maze::getHarvestCount(), 30);
    EXPECT_EQ(Maze::getBuildIndex(), 3);
    EXPECT_EQ(Build::buildIndex, 3);
    stepSeconds(1.5);
    EXPECT_EQ(build->stageText()->text(), "3/4");
    // The first stage ends at 4 parts, so the third brings no chest even after the particle has
    // landed.
    EXPECT_EQ(child<LayerPandaMazeChestRewardBox>(LayerPandaMazeChestRewardBox::kNodeName), nullptr);
    EXPECT_TRUE(build->isReady());
}

TEST_F(PandaMazeBuildTest, TheFourthPartPaysTwoRewardsAndOpensTheChestJustAfterTheParticle)
{
    // The harvest is exactly the price of the fourth part, which must be enough and leaves 0.
    setStored(3, 100);
    Build* build = open();
    const int coins = CoinBalance::count();
    press(build, build->buildButton());
    // The stage's two distinct rewards are paid with the part.
    EXPECT_EQ(Maze::getHarvestCount(), 0);
    EXPECT_EQ(Maze::getBuildIndex(), 4);
    ASSERT_EQ(Build::stageRewards().size(), 2u);
    EXPECT_NE(Build::stageRewards()[0].item, Build::stageRewards()[1].item);
    // The rewards are drawn at random and may or may not include coins, so the expected balance is
    // summed from what was drawn.
    int paidCoins = 0;
    for (const Item& r : Build::stageRewards())
        paidCoins += r.item == GameItem::Coins ? r.count : 0;
    EXPECT_EQ(CoinBalance::count(), coins + paidCoins);

    stepSeconds(1.05); // the particle lands after 1 s
    EXPECT_EQ(build->stageText()->text(), "4/4");
    // The stage text changes when the particle lands, but the chest follows a moment later: it is
    // absent at 1.05 s and present at 1.15 s.
    EXPECT_EQ(child<LayerPandaMazeChestRewardBox>(LayerPandaMazeChestRewardBox::kNodeName), nullptr);
    stepSeconds(0.1);
    EXPECT_NE(child<LayerPandaMazeChestRewardBox>(LayerPandaMazeChestRewardBox::kNodeName), nullptr);
    // Parts are numbered from 0, so part 4 is the fifth one, the next to build. The node looked up
    // below has to have moved to that part plus a fixed offset.
    const eng::Vec2 at = build->part(4)->position() + eng::Vec2{220, -95};
    EXPECT_FLOAT_EQ(build->seekByName(mazeEntry(2292))->positionX(), at.x);
    EXPECT_FLOAT_EQ(build->seekByName(mazeEntry(2292))->positionY(), at.y);

    // The chest hands over to the stage reward, whose collect pays nothing more.
    stepSeconds(3.5);
    auto* reward = child<LayerPandaMazeComplete>(LayerPandaMazeComplete::kNodeName);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(child<LayerPandaMazeChestRewardBox>(LayerPandaMazeChestRewardBox::kNodeName), nullptr);
    EXPECT_EQ(reward->rewards().size(), 2u);
    // Once the reward popup is up, the screen behind it has moved on to the second stage, parts 5
    // to 8.
    EXPECT_EQ(build->stageText()->text(), "0/4");
    press(reward, reward->collectButton());
    stepSeconds(2.0);
    EXPECT_EQ(child<LayerPandaMazeComplete>(LayerPandaMazeComplete::kNodeName), nullptr);
    // The found-all popup belongs to the last stage only, so here the chain ends with the collect.
    EXPECT_EQ(child<LayerPandaMazeFoundAll>(LayerPandaMazeFoundAll::kNodeName), nullptr);
    EXPECT_EQ(CoinBalance::count(), coins + paidCoins);
}

TEST_F(PandaMazeBuildTest, TheLastPartRunsTheWholeChainAndTheNextBuildingStartsFromPartOne)
{
    // The thirtieth part costs 1,890, so 2,000 leaves 110.
    setStored(29, 2000);
    Build* build = open();
    const int coins = CoinBalance::count();
    press(build, build->buildButton());
    // All of it is written at the tap: an app ended anywhere in the chain loses nothing.
    EXPECT_EQ(Maze::getBuildIndex(), 0);
    EXPECT_EQ(Maze::getHarvestCount(), 110);
    ASSERT_EQ(Build::stageRewards().size(), 4u);
    // A set drops duplicates, so four entries mean four different items.
    std::set<GameItem> items;
    int paidCoins = 0;
    for (const Item& r : Build::stageRewards())
    {
        items.insert(r.item);
        paidCoins += r.item == GameItem::Coins ? r.count : 0;
    }
    EXPECT_EQ(items.size(), 4u);
    // Finishing the building pays 120,000 coins on top of any coins among the four stage rewards,
    // all before a popup has opened.
    EXPECT_EQ(CoinBalance::count(), coins + paidCoins + 120000);

    stepSeconds(1.2);
    // The stored count is already 0 for the next building, while the screen keeps 30 so that the
    // finished one can be shown.
    EXPECT_EQ(Build::buildIndex, 30);
    EXPECT_EQ(build->progressText()->text(), "30/30");
    stepSeconds(3.5);
    auto* reward = child<LayerPandaMazeComplete>(LayerPandaMazeComplete::kNodeName);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewards().size(), 4u);
    press(reward, reward->collectButton());
    stepSeconds(1.5);
    auto* found = child<LayerPandaMazeFoundAll>(LayerPandaMazeFoundAll::kNodeName);
    ASSERT_NE(found, nullptr);
    press(found, found->button());
    stepSeconds(0.5);
    auto* congrats = child<LayerPandaMazeCongrats>(LayerPandaMazeCongrats::kNodeName);
    ASSERT_NE(congrats, nullptr);
    press(congrats, congrats->button());
    tapNode(congrats->button()); // one flight only
    stepSeconds(1.0);
    // Only after the congratulation does the screen's own count return to 0, and the cost with it
    // to the first part's 20.
    EXPECT_EQ(Build::buildIndex, 0);
    EXPECT_EQ(build->costText()->text(), "20");
    auto* start = child<LayerPandaMazeStart>(LayerPandaMazeStart::kNodeName);
    ASSERT_NE(start, nullptr);
    press(start, start->button());
    stepSeconds(1.0);
    // The start popup's button also ends the build screen, so the lookup by name finds nothing.
    EXPECT_EQ(child<Build>(getTableString(Build::kNameEntry)), nullptr);
    // The same total as right after the tap: none of the popups on the way paid a second time.
    EXPECT_EQ(CoinBalance::count(), coins + paidCoins + 120000);

    // A newly opened screen reads the store, which shows that the restart was saved and not just
    // drawn.
    Build* again = open();
    EXPECT_EQ(visibleParts(again), 0);
    EXPECT_EQ(again->costText()->text(), "20");
    EXPECT_EQ(again->progressText()->text(), "0/30");
}

TEST_F(PandaMazeBuildTest, AStageRewardNeverRepeatsAnItemAndItsCoinsComeInThousands)
{
    // These are the six counts that complete a stage. The rewards are random, so each is drawn 60
    // times to give a repeat or a bad amount a chance to appear.
    for (int count : {4, 8, 13, 18, 24, 30})
        for (int draw = 0; draw < 60; ++draw)
        {
            SCOPED_TRACE(count);
            const std::vector<Item> rewards = LayerPandaMazeComplete::drawRewards(count);
            EXPECT_EQ(int(rewards.size()), LayerPandaMazeComplete::rewardCountFor(count));
            std::set<GameItem> items;
            for (const Item& r : rewards)
            {
                items.insert(r.item);
                if (r.item == GameItem::Coins)
                {
                    // Coins come as 2,000, 3,000, 4,000 or 5,000; other items, numbered 0 to 6,
                    // come one at a time.
                    EXPECT_TRUE(r.count >= 2000 && r.count <= 5000 && r.count % 1000 == 0) << r.count;
                }
                else
                {
                    EXPECT_TRUE(toInt(r.item) >= 0 && toInt(r.item) <= 6);
                    EXPECT_EQ(r.count, 1);
                }
            }
            EXPECT_EQ(items.size(), rewards.size());
        }
}

TEST_F(PandaMazeBuildTest, ACompletedStageCountIsNamedByItsEnd)
{
    // Runs from 0 to one past the last part, so counts inside a stage and the out-of-range 31 are
    // covered too; they give -1.
    for (int count = 0; count <= 31; ++count)
    {
        const int expected = count == 4    ? 0
                             : count == 8  ? 1
                             : count == 13 ? 2
                             : count == 18 ? 3
                             : count == 24 ? 4
                             : count == 30 ? 5
                                           : -1;
        EXPECT_EQ(Build::completedStage(count), expected) << count;
    }
    EXPECT_EQ(Build::partEndFrame(8), 230);
    // The end frame does not grow with the part number: part 30 ends at 50, well before part 8 at
    // 230.
    EXPECT_EQ(Build::partEndFrame(30), 50);
}

TEST_F(PandaMazeBuildTest, TheFinalGuideShowsOnlyAtStepNine)
{
    for (int step : {8, 10, 9})
    {
        SCOPED_TRACE(step);
        Maze::setGuideStep(step);
        Build* build = open();
        // Called directly at every step, so it is the method itself that checks the step.
        build->showFinalGuide();
        eng::Node* hint = build->seekByName(getTableString(49));
        // The hint node exists at all three steps and only its visibility differs, so a missing
        // node is a failure and does not count as hidden.
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->isVisible(), step == 9);
        build->removeFromParent();
        stepFrames(1);
    }
}

} // namespace
