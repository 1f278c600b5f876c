// The dice journey's chest, big win, restart notice, help pages, map icon and counters on the
// headless stage over the real store: what each pays and when, the win paid once whatever ends
// the app, the restart keeping the paid modes, and the clocks the counters show.

#include "src/boardgames/AsiaJourneyExtraCoins.h"
#include "src/boardgames/AsiaJourneySuperDice.h"
#include "src/boardgames/LayerAsiaJourneyBigWin.h"
#include "src/boardgames/LayerAsiaJourneyBuild.h"
#include "src/boardgames/LayerAsiaJourneyBuildHelp.h"
#include "src/boardgames/LayerAsiaJourneyChestOpen.h"
#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerAsiaJourneyHelp.h"
#include "src/boardgames/LayerAsiaJourneyRestart.h"
#include "src/boardgames/LayerAsiaJourneyShopSuperDice.h"
#include "src/boardgames/NodeAsiaJourneyChestCountdown.h"
#include "src/boardgames/NodeAsiaJourneyIcon.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "tests/common/GameTest.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <set>
#include <string>
#include <vector>

namespace
{

using J = LayerAsiaJourneyEvent;

// Starts each test with a running event, freshly read configs and the guide at step 6, and offers
// helpers for stored entries, popups and taps.
class AsiaJourneyPopupsTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Both caches are dropped first, so no values read by an earlier test remain in use.
        EventScheduler::unloadEventConfigs();
        J::unloadConfigs();
        // The event ends 300,000 s ahead, a little over 83 hours, which is longer than the time
        // the tests let pass.
        EventScheduler::setEventEndTime(EActivitiesType::AsiaJourney, getGameTime() + 300000);
        J::reset();
        // Tests that need the guide set the step back themselves.
        J::setGuideStep(6);
    }
    void TearDown() override
    {
        J::unloadConfigs();
        EventScheduler::unloadEventConfigs();
        GameTest::TearDown();
    }
    /// Writes one entry of the stored list and makes the model read it again.
    static void setEntry(int index, int value)
    {
        std::string text;
        // The whole list is written again with one entry replaced: 4, 7, 9 with entry 1 set to 8
        // becomes "4*8*9".
        for (int i = 0; i < J::kConfigCount; ++i)
            text += (i ? "*" : "") + std::to_string(i == index ? value : J::getConfig(i));
        eng::KeyValueStore::shared().setString("asiajourney_config", text);
        // Without this the model would go on using the list it has already read.
        J::unloadConfigs();
    }
    J* openBoard()
    {
        J* board = J::create();
        scene()->addChild(board, 0, getTableString(J::kNameEntry));
        stepFrames(2);
        return board;
    }
    // A null popup is reported but does not stop the test here, since EXPECT_NE carries on.
    template <class P> P* add(P* popup, std::string_view name)
    {
        EXPECT_NE(popup, nullptr);
        scene()->addChild(popup, 0, name);
        return popup;
    }
    /// A player's tap on the popup's button, once its opening has enabled it.
    void press(eng::Node*, eng::ui::Widget* button)
    {
        ASSERT_NE(button, nullptr);
        // Waits at most 30 frames; a button that stays disabled is tapped anyway, and the caller's
        // checks then show the result. ASSERT_NE above leaves only this helper, not the test.
        for (int frame = 0; frame < 30 && !button->isEnabled(); ++frame)
            stepFrames(1);
        touchTap(button);
    }
    eng::Node* child(std::string_view name) const { return scene()->childByName(name); }
    static int count(int item) { return GameItemStore::getCount(toGameItem(item)); }
};

// Follows the win from the counting label through payment, a simulated relaunch and the restart
// notice, comparing the balance with the same starting value throughout.
TEST_F(AsiaJourneyPopupsTest, TheBigWinCountsUpAndPaysTheWinAndThePotOnceWhateverFollows)
{
    J::setExtraCoins(5000);
    J::setBuildingProgress(J::kBuildings, J::kFinalCap);
    J::extendSuperDiceMode();
    // Kept to prove later that the restart leaves the end of the super-dice mode alone.
    const int superEnd = J::getConfig(6);
    auto* win = add(LayerAsiaJourneyBigWin::create(), getTableString(J::kBigWinEntry));
    EXPECT_EQ(win->potLabel()->text(), "+5,000");
    // The label counts in two stages: the win of 100,000 is reached by 1.7 s, and the pot of 5,000
    // is added by 3.2 s.
    stepSeconds(1.7);
    EXPECT_EQ(win->countLabel()->text(), "100,000");
    stepSeconds(1.5);
    EXPECT_EQ(win->countLabel()->text(), "105,000");

    // Read after the counting and before the tap, so the payment is measured from the button
    // alone.
    const int coins = CoinBalance::count();
    press(win, win->button());
    tapNode(win->button()); // the second tap lands where the button was
    EXPECT_EQ(CoinBalance::count(), coins + 105000);
    EXPECT_EQ(J::getBuildingProgress(J::kBuildings), 0);
    EXPECT_EQ(J::getExtraCoins(), 0);

    // A relaunch before the restart notice closes reads an empty final building and pot.
    J::unloadConfigs();
    // The configs were unloaded just before, so these zeros come from the store and not from
    // memory.
    EXPECT_EQ(J::getConfig(14), 0);
    EXPECT_EQ(J::getConfig(15), 0);
    stepSeconds(2.2);
    EXPECT_EQ(child(getTableString(J::kBigWinEntry)), nullptr);
    auto* notice = scene()->childAs<LayerAsiaJourneyRestart>(LayerAsiaJourneyRestart::kNodeName);
    ASSERT_NE(notice, nullptr);
    // Moves the piece away from the start, so that the index of 0 below can only come from the
    // restart.
    J::setPathIndex(J::kLastCell);
    press(notice, notice->okButton());
    stepSeconds(0.5);
    EXPECT_EQ(child(LayerAsiaJourneyRestart::kNodeName), nullptr);
    EXPECT_EQ(J::getPathIndex(), 0);
    EXPECT_EQ(J::getDice(), 2);
    EXPECT_EQ(J::getConfig(6), superEnd); // the super-dice mode runs on
    // Still one payment of 100,000 + 5,000 after both the relaunch and the restart.
    EXPECT_EQ(CoinBalance::count(), coins + 105000);
}

// Runs the same steps for the OK and the close button, with a new board each time.
TEST_F(AsiaJourneyPopupsTest, EitherButtonOfTheRestartNoticeStartsTheJourneyOverOnTheBoard)
{
    for (bool ok : {true, false})
    {
        SCOPED_TRACE(ok);
        J::setPathIndex(200);
        J* board = openBoard();
        auto* notice = add(LayerAsiaJourneyRestart::create(), LayerAsiaJourneyRestart::kNodeName);
        press(notice, ok ? notice->okButton() : notice->closeButton());
        // The journey must not start over on the tap itself but only once the notice has closed.
        EXPECT_EQ(J::getPathIndex(), 200); // after the closing frames
        stepSeconds(0.4);
        EXPECT_EQ(J::getPathIndex(), 0);
        EXPECT_EQ(child(LayerAsiaJourneyRestart::kNodeName), nullptr);
        // The old board has to go before the next round adds another under the same name.
        board->removeFromParent();
        stepFrames(1);
    }
}

// Opens both help popups together and checks which of two title nodes is visible: one for language
// 0, the other for language 2.
TEST_F(AsiaJourneyPopupsTest, TheHelpPagesShowThePictureTitleInLanguageZeroAndClose)
{
    for (int language : {0, 2})
    {
        SCOPED_TRACE(language);
        LangText::setLanguageIndex(language);
        auto* help = add(LayerAsiaJourneyHelp::create(), LayerAsiaJourneyHelp::kNodeName);
        auto* build = add(LayerAsiaJourneyBuildHelp::create(), LayerAsiaJourneyBuildHelp::kNodeName);
        for (eng::Node* page : {static_cast<eng::Node*>(help), static_cast<eng::Node*>(build)})
        {
            eng::Node* panel = page->seekByName(getTableString(41));
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->childByName(getTableString(90))->isVisible(), language == 0);
            EXPECT_EQ(panel->childByName(getTableString(89))->isVisible(), language != 0);
        }
        // The build help lies on top: it closes first, then the help under it.
        press(build, build->closeButton());
        stepSeconds(0.4);
        EXPECT_EQ(child(LayerAsiaJourneyBuildHelp::kNodeName), nullptr);
        press(help, help->closeButton());
        stepSeconds(0.4);
        EXPECT_EQ(child(LayerAsiaJourneyHelp::kNodeName), nullptr);
    }
    // The language is global state, so it is put back for the tests that follow.
    LangText::setLanguageIndex(0);
}

// Opens one chest per seed and compares pot, dice and four item counts with their values before
// the draw.
TEST_F(AsiaJourneyPopupsTest, AChestPaysItsRewardWhenDrawnAndCountsTowardAnOpenChestsTask)
{
    // Without the board the balloon is drawn again, and a pot reward still reaches the pot.
    std::set<int> drawn;
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        SCOPED_TRACE(seed);
        // A fixed seed makes each draw repeatable, and the trace names the seed that failed.
        eng::random::seed(seed);
        const int pot = J::getExtraCoins();
        const int dice = J::getDice();
        // The order matches the items list below: 3, 6, 0, 5. Changing one list means changing the
        // other.
        const std::vector<int> before = {count(3), count(6), count(0), count(5)};
        auto* chest = add(LayerAsiaJourneyChestOpen::create(), LayerAsiaJourneyChestOpen::kNodeName);
        const int u = chest->drawn();
        drawn.insert(u);
        // Stops the test on a balloon, before the draw is used as an index into the reward lists.
        ASSERT_NE(u, LayerAsiaJourneyChestOpen::kBalloon);
        const int item = LayerAsiaJourneyChestOpen::rewardItems[size_t(u)];
        const int n = LayerAsiaJourneyChestOpen::rewardItemCount[size_t(u)];
        // Item 33 goes to the pot and item 32 to the dice; with another reward both must stay as
        // they were.
        EXPECT_EQ(J::getExtraCoins(), pot + (item == 33 ? n : 0));
        EXPECT_EQ(J::getDice(), dice + (item == 32 ? n : 0));
        const std::vector<int> items = {3, 6, 0, 5};
        // Only the drawn item may grow: if item 6 is drawn with n = 2, its count rises by 2 and
        // the other three stay.
        for (size_t k = 0; k < items.size(); ++k)
            EXPECT_EQ(count(items[k]), before[k] + (item == items[k] ? n : 0)) << items[k];
        // By 2.6 s the popup must have closed by itself, without a tap.
        stepSeconds(2.6);
        EXPECT_EQ(child(LayerAsiaJourneyChestOpen::kNodeName), nullptr);
        // The flight pays nothing more.
        EXPECT_EQ(J::getExtraCoins(), pot + (item == 33 ? n : 0));
        EXPECT_EQ(J::getDice(), dice + (item == 32 ? n : 0));
    }
    // Guards the loop itself: at least seven different rewards must have come up in the 60 draws.
    EXPECT_GE(drawn.size(), 7u);

    // Each opening counts toward an open-chests task, whatever is drawn.
    while (J::getTaskType() != int(EAsiaJourneyTaskType::TaskOpenChests))
        J::renewTask();
    const int progress = J::getTaskProgress();
    add(LayerAsiaJourneyChestOpen::create(), LayerAsiaJourneyChestOpen::kNodeName);
    // Progress stops at the target: 4 of 5 becomes 5, and 5 of 5 stays 5.
    EXPECT_EQ(J::getTaskProgress(), std::min(progress + 1, J::getTaskTarget()));
}

TEST_F(AsiaJourneyPopupsTest, NearTheEndOfThePathTheBalloonIsNeverDrawn)
{
    J::setPathIndex(320);
    J* board = openBoard();
    // This is the condition under test: with 0 steps to fly, the balloon must stay out of the
    // draw.
    ASSERT_EQ(board->getBalloonSteps(), 0);
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        eng::random::seed(seed);
        auto* chest = add(LayerAsiaJourneyChestOpen::create(), LayerAsiaJourneyChestOpen::kNodeName);
        EXPECT_NE(chest->drawn(), LayerAsiaJourneyChestOpen::kBalloon) << seed;
        // Removed at once, so the next seed does not add a second popup with this name.
        chest->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(AsiaJourneyPopupsTest, AGuidedBalloonWaitsForItsButtonAndCarriesThePiece)
{
    // Step 0 replaces the 6 from SetUp and makes the chest a guided one.
    J::setGuideStep(0);
    J::setPathIndex(0);
    J* board = openBoard();
    // Read before a chest opens, because the balloon's flight changes the position of the piece.
    const int steps = board->getBalloonSteps();
    ASSERT_GE(steps, 10);
    LayerAsiaJourneyChestOpen* chest = nullptr;
    // The draw is random, so chests are opened until a balloon appears, at most 400 times; the
    // others are removed.
    for (int tries = 0; tries < 400 && !chest; ++tries)
    {
        auto* made = add(LayerAsiaJourneyChestOpen::create(), LayerAsiaJourneyChestOpen::kNodeName);
        if (made->drawn() == LayerAsiaJourneyChestOpen::kBalloon)
            chest = made;
        else
            made->removeFromParent();
        stepFrames(1);
    }
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->isGuided());
    // Longer than the 2.6 s after which the chests in the reward test are gone, so a chest still
    // open is really waiting.
    stepSeconds(3.0);
    ASSERT_EQ(child(LayerAsiaJourneyChestOpen::kNodeName), chest); // it waits
    EXPECT_TRUE(chest->button()->isEnabled());
    press(chest, chest->button());
    stepSeconds(4.0);
    EXPECT_EQ(child(LayerAsiaJourneyChestOpen::kNodeName), nullptr);
    // The piece started at 0, so its index equals the number of steps flown.
    EXPECT_EQ(J::getPathIndex(), steps);
}

TEST_F(AsiaJourneyPopupsTest, TheMapIconAnimatesAndShowsItsBadgeFromTwelveTicketsOrADie)
{
    // One row of the table: what the player holds and what the icon must show for it.
    struct Case
    {
        int tickets, dice;
        bool shown;
        const char* badge;
    };
    // tickets, dice, badge and animation shown, badge text
    static constexpr Case kCases[] = {{11, 0, false, "0"}, {12, 0, true, "3"}, {0, 1, true, "1"}, {25, 2, true, "8"}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.tickets);
        // addTickets() takes a difference, so the wanted amount minus the current one is passed:
        // going from 12 to 0 adds -12.
        J::addTickets(c.tickets - J::getTickets());
        J::addDice(c.dice - J::getDice());
        auto* icon = add(NodeAsiaJourneyIcon::create(), "icon");
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(icon->badge()->isVisible(), c.shown);
        // The expected texts fit three per full dozen of tickets plus the dice: 25 tickets and 2
        // dice give 2 * 3 + 2 = 8.
        EXPECT_EQ(icon->badgeText()->text(), c.badge);
        EXPECT_EQ(icon->isAnimating(), c.shown);
        icon->removeFromParent();
    }
}

// Drives both counters by hand through onTick() and moves the stored end times to switch the
// modes.
TEST_F(AsiaJourneyPopupsTest, TheModeCountersShowTheirClocksAndTakeTurnsWhenBothAreOff)
{
    eng::Node* host = eng::Node::create();
    scene()->addChild(host);
    // The two counters' nodes side by side on the screen, as the event layer holds them.
    const auto counterNode = [host](float x)
    {
        eng::Node* node = eng::Node::create();
        node->setPosition(x, 360);
        host->addChild(node);
        return node;
    };
    auto* super = AsiaJourneySuperDice::create();
    super->setNodes(counterNode(300), host);
    auto* extra = AsiaJourneyExtraCoins::create();
    extra->setNodes(counterNode(800), host);
    ASSERT_EQ(host->childByName("AsiaJourneySuperDice"), super);
    ASSERT_EQ(host->childByName("AsiaJourneyExtraCoins"), extra);

    // Both off: the minute of the hour picks one.
    for (int k = 0; k < 10; ++k)
    {
        SCOPED_TRACE(currentMinute());
        super->onTick();
        extra->onTick();
        // Minutes ending in 0 to 4 belong to the extra-coins counter and 5 to 9 to the super-dice
        // one.
        const bool late = currentMinute() % 10 >= 5;
        EXPECT_EQ(super->node()->isVisible(), late);
        EXPECT_EQ(extra->node()->isVisible(), !late);
        // Ten steps of one minute pass through each last digit once, whatever the starting minute.
        eng::Clock::advance(60);
    }
    // 36,000 s left: the super-dice mode is off, the extra-coins mode on.
    setEntry(6, getGameTime() + 36000);
    // Both modes get the same end time, so the different results below come from each mode's own
    // rule.
    setEntry(5, getGameTime() + 36000);
    super->onTick();
    extra->onTick();
    EXPECT_TRUE(super->offPart()->isVisible());
    EXPECT_TRUE(extra->button()->childByName(getTableString(2845))->isVisible());
    EXPECT_TRUE(extra->node()->isVisible());
    EXPECT_FALSE(super->node()->isVisible()); // the other mode runs
    EXPECT_EQ(extra->countdown()->text(), "10:00:00");

    // A running mode with no dice left opens its shop.
    setEntry(6, getGameTime() + 1200);
    // Adding the negative of the current count leaves exactly 0 dice.
    J::addDice(-J::getDice());
    super->onTick();
    EXPECT_TRUE(super->node()->isVisible());
    // 1200 s is 20 minutes, shown without an hour part.
    EXPECT_EQ(super->countdown()->text(), "20:00");
    press(super, super->button());
    EXPECT_NE(scene()->childAs<LayerAsiaJourneyShopSuperDice>("LayerAsiaJourneyShopSuperDice"), nullptr);
}

// Checks both sides of the limit: hidden with 3600 s left and visible with 3599.
TEST_F(AsiaJourneyPopupsTest, TheBonusCountdownShowsOnlyInsideTheLastHour)
{
    LayerAsiaJourneyBuild::buildingIndex = 2;
    // Entry 23 holds the end time for building 2, so the offset must agree with the index set
    // above.
    setEntry(21 + 2, getGameTime() + 3600);
    eng::Node* host = eng::Node::create();
    scene()->addChild(host);
    auto* countdown = NodeAsiaJourneyChestCountdown::create();
    countdown->setNodes(eng::Node::create(), host);
    EXPECT_EQ(host->childByName(NodeAsiaJourneyChestCountdown::nodeName()), countdown);
    EXPECT_FALSE(countdown->node()->isVisible());
    // One second less gives 3599 s, which reads 59:59.
    eng::Clock::advance(1);
    countdown->onTick();
    EXPECT_TRUE(countdown->node()->isVisible());
    EXPECT_EQ(countdown->countdown()->text(), "59:59");
    EXPECT_TRUE(countdown->timeline()->isLooping()); // the guide is past step 5
}

} // namespace
