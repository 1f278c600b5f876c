// The dice journey over the real store and on the headless stage: its list, clock and reset, the
// ticket conversion, move plans over cell kinds, rolls on the board, the final building, the
// building board's completion and bonus, the tasks and their popup, and the level-won panel.

#include "src/boardgames/LayerAsiaJourneyEvent.h"

#include "src/boardgames/LayerAsiaJourneyBigWin.h"
#include "src/boardgames/LayerAsiaJourneyBuild.h"
#include "src/boardgames/LayerAsiaJourneyTask.h"
#include "src/boardgames/LayerAsiaJourneyTaskExpired.h"
#include "src/boardgames/LayerAsiaJourneyTicketWin.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LevelStarData.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "tests/common/GameTest.h"

#include "engine/base/Clock.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace
{

using J = LayerAsiaJourneyEvent;
using T = EAsiaJourneyTaskType;

class AsiaJourneyTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        EventScheduler::unloadEventConfigs();
        J::unloadConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::AsiaJourney, getGameTime() + 300000);
        LevelStarData::starsCount = 0;
    }
    void TearDown() override
    {
        J::unloadConfigs();
        EventScheduler::unloadEventConfigs();
        LevelStarData::starsCount = 0;
        GameTest::TearDown();
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    /// Stores the list as text and makes the model read it again.
    static void storeList(const std::string& text)
    {
        store().setString("asiajourney_config", text);
        J::unloadConfigs();
    }
    static std::vector<int> list()
    {
        std::vector<int> v;
        for (int i = 0; i < J::kConfigCount; ++i)
            v.push_back(J::getConfig(i));
        return v;
    }
    /// Draws that return the given values in turn, then 0.
    static J::Random scripted(std::vector<int> values)
    {
        auto queue = std::make_shared<std::deque<int>>(values.begin(), values.end());
        return [queue]
        {
            if (queue->empty())
                return 0;
            const int v = queue->front();
            queue->pop_front();
            return v;
        };
    }
    J* open()
    {
        J* board = J::create();
        EXPECT_NE(board, nullptr);
        scene()->addChild(board, 0, getTableString(J::kNameEntry));
        stepFrames(2);
        return board;
    }
    LayerAsiaJourneyBuild* openBuild(int b)
    {
        LayerAsiaJourneyBuild::buildingIndex = b;
        LayerAsiaJourneyBuild* build = LayerAsiaJourneyBuild::create();
        scene()->addChild(build, 0, getTableString(J::kBuildEntry));
        stepFrames(2);
        return build;
    }
    void press(J* board, int tag) { touchTap(board->button(tag)); }
    eng::Node* child(std::string_view name) const { return scene()->childByName(name); }
};

TEST_F(AsiaJourneyTest, ResetStartsARunAndKeepsTheBoughtModesAndGuideProgress)
{
    std::vector<int> stored(32, 9);
    std::string text;
    for (int v : stored)
        text += (text.empty() ? "" : "*") + std::to_string(v);
    storeList(text);
    const int now = getGameTime();
    J::reset();
    const std::vector<int> v = list();
    for (int i : {3, 5, 6, 29, 30})
        EXPECT_EQ(v[size_t(i)], 9) << i;
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[2], 7);
    for (int i : {0, 4, 7, 13, 14, 15, 19, 20, 21, 28, 31})
        EXPECT_EQ(v[size_t(i)], 0) << i;
    EXPECT_EQ(v[16], now + J::kTaskSeconds);
    struct Range
    {
        int lo, hi;
    };
    const Range ranges[5] = {{30, 49}, {10, 19}, {80, 109}, {11000, 16000}, {2, 5}};
    ASSERT_GE(v[17], 0);
    ASSERT_LE(v[17], 4);
    EXPECT_GE(v[18], ranges[v[17]].lo);
    EXPECT_LE(v[18], ranges[v[17]].hi);
    // Written through: a fresh read of the store gives the same list.
    J::unloadConfigs();
    EXPECT_EQ(list(), v);
}

TEST_F(AsiaJourneyTest, DamagedStoredValuesReadAsTheirQuietDefaults)
{
    storeList("abc*x*");
    for (int v : list())
        EXPECT_EQ(v, 0);
    storeList("5");
    EXPECT_EQ(J::getTickets(), 0); // a list of one field is ignored
    storeList("0*3*2*0*999");
    EXPECT_EQ(J::getPathIndex(), 375);
    storeList("0*3*2*0*-4");
    EXPECT_EQ(J::getPathIndex(), 0);
    // Building indices outside 0..7 read 0 and write nothing; the caps hold.
    J::setBuildingProgress(9, 40);
    J::setBuildingProgress(-1, 40);
    EXPECT_EQ(J::getBuildingProgress(9), 0);
    J::setBuildingProgress(7, 150);
    J::setBuildingProgress(3, -5);
    EXPECT_EQ(J::getConfig(14), 100);
    EXPECT_EQ(J::getConfig(10), 0);
    J::startBuildingTimer(8);
    J::startBuildingTimer(-1);
    EXPECT_EQ(J::getConfig(29), 0);
    EXPECT_EQ(J::getBuildingTimerSecondsLeft(-1), 0);
    EXPECT_EQ(J::getFaceValue(8), 1);
    J::setLastFace(9);
    EXPECT_EQ(J::getLastFace(), 2);
    int posts = 0;
    eng::Notifications::instance().addObserver(this, "aisa_dice_changed", [&posts] { ++posts; });
    J::addDice(-10);
    EXPECT_EQ(J::getDice(), 0);
    EXPECT_EQ(posts, 1);
    eng::Notifications::instance().removeAllObservers(this);
}

TEST_F(AsiaJourneyTest, ClockModesAndPopupPacing)
{
    const int now = getGameTime();
    EventScheduler::setEventEndTime(EActivitiesType::AsiaJourney, now + 432000);
    EXPECT_EQ(J::getSecondsLeft(), 432000);
    EventScheduler::setEventEndTime(EActivitiesType::AsiaJourney, now + 432001);
    EXPECT_EQ(J::getSecondsLeft(), -1);
    EventScheduler::setEventEndTime(EActivitiesType::AsiaJourney, now);
    EXPECT_EQ(J::getSecondsLeft(), -1);

    storeList("0*0*0*0*0*" + std::to_string(now + 36000) + "*" + std::to_string(now + 36000));
    EXPECT_EQ(J::getExtraCoinsSecondsLeft(), 36000);
    EXPECT_EQ(J::getSuperSecondsLeft(), 0);
    EXPECT_EQ(J::getFaceValue(7), 20);
    J::extendSuperDiceMode(); // running: 1,800 s more
    EXPECT_EQ(J::getConfig(6), now + 37800);

    storeList("11*1");
    EXPECT_FALSE(J::shouldShowPopup());
    storeList("12*0");
    EXPECT_TRUE(J::shouldShowPopup());
    J::markPopupShown();
    eng::Clock::advance(1200);
    EXPECT_FALSE(J::shouldShowPopup());
    eng::Clock::advance(1);
    EXPECT_TRUE(J::shouldShowPopup());
}

TEST_F(AsiaJourneyTest, OpeningTheBoardTurnsEveryTwelveTicketsIntoThreeDice)
{
    storeList("25*0");
    J* board = open();
    EXPECT_EQ(J::getDice(), 6);
    EXPECT_EQ(J::getTickets(), 1);
    board->removeFromParent();
    stepFrames(1);
    storeList("11*0");
    open();
    EXPECT_EQ(J::getDice(), 0);
    EXPECT_EQ(J::getTickets(), 11);
}

TEST_F(AsiaJourneyTest, MovePlansStopOnBuildingsAndAtTheEnd)
{
    std::vector<int> kinds(J::kPositions, J::kPlainKind);
    kinds[0] = J::kStartKind;
    kinds[14] = 3;
    kinds[375] = J::kFinalKind;
    struct Case
    {
        int from, roll, stop, jumps, slides;
        float slideSeconds;
    };
    const Case cases[] = {
        // from, roll, stop, jumps, slides, slide seconds
        {10, 20, 14, 4, 0, 0.3f},   // the building at 14 stops it
        {14, 10, 24, 2, 8, 0.25f},  // from the building cell the scan starts after it
        {20, 10, 30, 2, 8, 0.25f},  // long slides last 2 s in all
        {20, 6, 26, 2, 4, 0.3f},    // short slides of 0.3 s
        {20, 4, 24, 4, 0, 0.3f},    // all jumps
        {370, 20, 375, 2, 3, 0.3f}, // never past the last cell
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.from) + " + " + std::to_string(c.roll));
        const J::MovePlan plan = J::planMove(kinds, c.from, c.roll);
        EXPECT_EQ(plan.stop, c.stop);
        EXPECT_EQ(plan.jumps, c.jumps);
        EXPECT_EQ(plan.slides, c.slides);
        EXPECT_FLOAT_EQ(plan.slideSeconds, c.slideSeconds);
    }

    EXPECT_EQ(J::balloonSteps(kinds, 320), 0);
    EXPECT_EQ(J::balloonSteps(kinds, 2), 0); // the building 12 cells ahead
    kinds[50 + 29] = J::kChestKind;
    kinds[50 + 30] = J::kChestKind;
    EXPECT_EQ(J::balloonSteps(kinds, 50), 28);
    EXPECT_EQ(J::kindFromText("7"), 7);
    EXPECT_EQ(J::kindFromText("chest"), 0);
    EXPECT_EQ(J::kindFromText(""), 0);
}

TEST_F(AsiaJourneyTest, TheGuidesTapsReachTheGuideButtonAboveThePathAndWalkItsSteps)
{
    // A new journey with dice: the guide points at the board's guide button, then at the bonus
    // panel, then at the die. Each tap on the guide's catcher goes on to what it points at.
    storeList("0*3*7*0*0*0*0*0*0*0*0*0*0*0*0*0*" + std::to_string(getGameTime() + 5000) + "*0*49*0");
    TutorialGuideLayer* overlay = TutorialGuideLayer::create();
    scene()->addChild(overlay, 5, "overlay");
    J* board = open();
    stepSeconds(1.0); // the hint bubble's delay, then the first step
    ASSERT_TRUE(overlay->isVisible());
    EXPECT_EQ(J::getGuideStep(), 1);
    eng::ui::Button* guideButton = board->button(J::kTagGuide);
    const eng::Vec2 target = guideButton->toWorld({0, 0});
    eng::ui::Button* catcherButton = overlay->tapCatcher();
    const eng::Vec2 catcher = catcherButton->parent()->toWorld(catcherButton->position());
    EXPECT_NEAR(catcher.x, target.x, 1.0f);
    EXPECT_NEAR(catcher.y, target.y, 1.0f);

    touchTap(overlay->tapCatcher());
    stepSeconds(0.5);
    EXPECT_EQ(J::getGuideStep(), 2); // the bonus panel's step
    EXPECT_TRUE(overlay->isVisible());
    touchTap(overlay->tapCatcher());
    stepSeconds(0.5);
    EXPECT_EQ(J::getGuideStep(), 3); // the die's step
    EXPECT_TRUE(overlay->isVisible());
    touchTap(overlay->tapCatcher());
    stepSeconds(0.5);
    EXPECT_EQ(J::getDice(), 2); // the die's step rolled
}

TEST_F(AsiaJourneyTest, ARollSpendsADieAndWalksThePieceCountingTheTask)
{
    // Three dice and a move task at 0 of 49.
    storeList("0*3*7*6*0*0*0*0*0*0*0*0*0*0*0*0*" + std::to_string(getGameTime() + 5000) + "*0*49*0");
    J* board = open();
    // The last cell is the final building even when its layout does not say so.
    EXPECT_EQ(board->kindAt(375), J::kFinalKind);
    EXPECT_EQ(board->kindAt(0), J::kStartKind);
    board->setRandom(scripted({6})); // face 6: 10 cells
    press(board, J::kTagRoll);
    EXPECT_EQ(J::getDice(), 2); // spent at the tap
    EXPECT_EQ(J::getLastFace(), 6);
    EXPECT_TRUE(board->isMoving());
    press(board, J::kTagRoll); // a second tap while moving does nothing
    EXPECT_EQ(J::getDice(), 2);
    stepSeconds(0.7);
    EXPECT_EQ(board->plan().jumps + board->plan().slides, 9); // the first jump under way
    stepSeconds(6);
    EXPECT_FALSE(board->isMoving());
    EXPECT_EQ(J::getPathIndex(), 10);
    EXPECT_EQ(board->piece()->position(), board->cell(10)->position());
    EXPECT_EQ(J::getConfig(19), 10); // one per cell
}

TEST_F(AsiaJourneyTest, ArrivingOnABuildingCellOpensItsBoardAndStartsItsBonusHour)
{
    // The board's layout puts building 0 on cell 45.
    storeList("0*3*7*6*40");
    J* board = open();
    ASSERT_EQ(board->kindAt(45), J::kFirstBuildingKind);
    board->setRandom(scripted({6})); // 10 cells, cut short at the building
    press(board, J::kTagRoll);
    stepSeconds(6);
    EXPECT_EQ(J::getPathIndex(), 45);
    EXPECT_GE(J::getBuildingTimerSecondsLeft(0), 3590); // started on arrival, seconds ago
    EXPECT_EQ(LayerAsiaJourneyBuild::buildingIndex, 0);
    ASSERT_NE(child(getTableString(J::kBuildEntry)), nullptr);
    // Behind the building panel the roll panel is away until the building is complete.
    child(getTableString(J::kBuildEntry))->removeFromParent();
    board->updateBottomNodes();
    EXPECT_EQ(board->rollTimeline()->currentFrame(), 1);
    press(board, J::kTagRoll); // no roll past an unfinished building
    EXPECT_FALSE(board->isMoving());
    EXPECT_EQ(J::getDice(), 2);
    J::setBuildingProgress(0, 60);
    board->updateView();
    EXPECT_EQ(board->cellTimeline(45)->currentFrame(), 49);
}

TEST_F(AsiaJourneyTest, ACoinCellPaysItsCoinsOnceAndCountsThemOnceForACoinsTask)
{
    // Cell 2 of the board's layout is a coin cell; a coins task at 0 of 11,000.
    storeList("0*3*7*6*0*0*0*0*0*0*0*0*0*0*0*0*" + std::to_string(getGameTime() + 5000) + "*3*11000*0");
    J* board = open();
    ASSERT_EQ(board->kindAt(2), J::kCoinKind);
    const int coins = CoinBalance::count();
    board->setRandom(scripted({1, 0})); // face 1: 2 cells; then 1,000 coins
    press(board, J::kTagRoll);
    stepSeconds(6);
    EXPECT_EQ(J::getPathIndex(), 2);
    EXPECT_EQ(CoinBalance::count(), coins + 1000);
    EXPECT_EQ(J::getConfig(19), 1000);
}

TEST_F(AsiaJourneyTest, TheBalloonThePotAndTheCoinRipple)
{
    storeList("0*3*7*6*50");
    J* board = open();
    const int steps = board->getBalloonSteps();
    EXPECT_EQ(steps, J::balloonSteps(board->kinds(), 50));
    board->launchFireBalloon({640, 360});
    stepSeconds(4);
    EXPECT_EQ(J::getPathIndex(), 50 + steps);
    EXPECT_FALSE(board->isMoving());

    board->addExtraCoins(2000);
    EXPECT_EQ(J::getExtraCoins(), 2000); // written at once
    stepSeconds(0.5);
    EXPECT_EQ(board->potText()->text(), "+2K");

    int plain = 0;
    while (plain <= J::kLastCell && (board->kindAt(plain) != J::kPlainKind || !board->cellTimeline(plain)))
        ++plain;
    ASSERT_LE(plain, J::kLastCell);
    board->animateAllGatePoints();
    stepSeconds(1);
    EXPECT_EQ(board->cellTimeline(plain)->currentFrame(), 20);
}

TEST_F(AsiaJourneyTest, BoltsFillTheFinalBuildingAndAFullOneOpensTheBigWinOnEveryRoll)
{
    storeList("0*5*7*6*375*0*0*0*0*0*0*0*0*0*98");
    J* board = open();
    const std::string bigWin = getTableString(J::kBigWinEntry);
    board->setRandom(scripted({0})); // face 0: one bolt
    press(board, J::kTagRoll);
    stepSeconds(3);
    EXPECT_EQ(J::getBuildingProgress(7), 99);
    EXPECT_EQ(child(bigWin), nullptr);
    EXPECT_EQ(board->finalText()->text(), "99/100");
    board->setRandom(scripted({1})); // face 1: two bolts
    press(board, J::kTagRoll);
    stepSeconds(5);
    EXPECT_EQ(J::getBuildingProgress(7), 100);
    ASSERT_NE(child(bigWin), nullptr);
    // A big win left unpaid opens again on the next roll here.
    child(bigWin)->removeFromParent();
    board->setRandom(scripted({0}));
    press(board, J::kTagRoll);
    stepSeconds(5);
    EXPECT_EQ(J::getBuildingProgress(7), 100);
    EXPECT_NE(child(bigWin), nullptr);
}

TEST_F(AsiaJourneyTest, TheBuildingBoardCompletesOnceAndPaysItsBonusWithinTheHour)
{
    storeList("0*5*7*6*0*0*0*55");
    J::startBuildingTimer(0);
    open();
    LayerAsiaJourneyBuild* build = openBuild(0);
    EXPECT_EQ(build->coinText()->text(), "10,000");
    const int coins = CoinBalance::count();
    const int extraItem = GameItemStore::getCount(toGameItem(3));
    build->playLightning(10);
    stepSeconds(10);
    EXPECT_EQ(J::getBuildingProgress(0), 60);
    EXPECT_EQ(CoinBalance::count(), coins + 10000);
    EXPECT_EQ(GameItemStore::getCount(toGameItem(3)), extraItem + 1);
    EXPECT_EQ(child(getTableString(J::kBuildEntry)), nullptr);

    // A roll on the finished building moves its bar and pays nothing.
    LayerAsiaJourneyBuild* again = openBuild(0);
    again->playLightning(10);
    stepSeconds(10);
    EXPECT_EQ(CoinBalance::count(), coins + 10000);
    EXPECT_EQ(GameItemStore::getCount(toGameItem(3)), extraItem + 1);
    EXPECT_NE(child(getTableString(J::kBuildEntry)), nullptr);
}

TEST_F(AsiaJourneyTest, ARollOnTheBuildingBoardSpendsADieAndSendsItsFaceValueAsBolts)
{
    // Three dice and a roll-points task at 0 of 99.
    storeList("0*3*7*6*0*0*0*0*0*0*0*0*0*0*0*0*" + std::to_string(getGameTime() + 5000) + "*2*99*0");
    open();
    LayerAsiaJourneyBuild* build = openBuild(0);
    touchTap(build->button(LayerAsiaJourneyBuild::kTagRoll));
    // The die, its face and the task's points are written at the tap.
    const int value = J::getFaceValue(J::getLastFace());
    EXPECT_EQ(J::getDice(), 2);
    EXPECT_EQ(build->diceText()->text(), "2");
    EXPECT_EQ(J::getConfig(19), value);
    EXPECT_TRUE(build->isRolling());
    stepSeconds(5);
    EXPECT_FALSE(build->isRolling());
    EXPECT_EQ(J::getBuildingProgress(0), value);
    EXPECT_EQ(build->progressText()->text(), std::to_string(value) + "/60");
}

TEST_F(AsiaJourneyTest, TheBonusStepPaysTheItemsOnlyBeforeTheHourEnds)
{
    struct Case
    {
        int afterArrival;
        bool paid;
    };
    for (const Case c : {Case{3599, true}, Case{3600, false}})
    {
        SCOPED_TRACE(c.afterArrival);
        storeList("0*0");
        J::startBuildingTimer(3);
        eng::Clock::advance(c.afterArrival);
        LayerAsiaJourneyBuild* build = openBuild(3);
        const int dice = J::getDice();
        const int item0 = GameItemStore::getCount(toGameItem(0));
        const int item6 = GameItemStore::getCount(toGameItem(6));
        EXPECT_EQ(build->bonusStep(), c.paid);
        EXPECT_EQ(J::getDice(), dice + (c.paid ? 3 : 0));
        EXPECT_EQ(GameItemStore::getCount(toGameItem(0)), item0 + (c.paid ? 1 : 0));
        EXPECT_EQ(GameItemStore::getCount(toGameItem(6)), item6 + (c.paid ? 1 : 0));
        stepSeconds(1);
    }
    // A building index past the table pays no bonus.
    J::startBuildingTimer(0);
    LayerAsiaJourneyBuild* build = openBuild(9);
    EXPECT_FALSE(build->bonusStep());
}

TEST_F(AsiaJourneyTest, TaskProgressIsCutToTheTargetBeforeEachReport)
{
    J::reset();
    // A move task at 48 of 49.
    storeList("0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*" + std::to_string(getGameTime() + 5000) + "*0*49*48");
    J::addTaskProgress(T::TaskMoveSteps, 5);
    EXPECT_EQ(J::getConfig(19), 53);
    EXPECT_EQ(J::getTaskProgress(), 49);
    J::addTaskProgress(T::TaskMoveSteps, 1);
    EXPECT_EQ(J::getConfig(19), 50);
    J::addTaskProgress(T::TaskUseDice, 1); // another kind is dropped
    EXPECT_EQ(J::getConfig(19), 50);
    storeList("0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0");
    EXPECT_EQ(J::getTaskTarget(), 2);
    EXPECT_TRUE(J::isTaskExpired());
}

TEST_F(AsiaJourneyTest, AClaimPaysOnceEvenWhenThePopupClosesAtOnce)
{
    struct Case
    {
        int claimedBefore;
        int bonusItems;
    };
    for (const Case c : {Case{0, 1}, Case{3, 0}})
    {
        SCOPED_TRACE(c.claimedBefore);
        J::reset();
        J::setTasksFinished(c.claimedBefore);
        J::setTaskProgress(J::getTaskTarget());
        const int dice = J::getDice();
        const int item1 = GameItemStore::getCount(toGameItem(1));
        LayerAsiaJourneyTask* popup = LayerAsiaJourneyTask::create();
        scene()->addChild(popup, 0, LayerAsiaJourneyTask::kNodeName);
        stepFrames(2);
        EXPECT_EQ(popup->bonusBox()->isVisible(), c.claimedBefore < 3);
        touchTap(popup->actionButton());
        tapNode(popup->closeButton()); // taps while it closes act no more
        tapNode(popup->actionButton());
        stepSeconds(2);
        EXPECT_EQ(child(LayerAsiaJourneyTask::kNodeName), nullptr);
        EXPECT_EQ(J::getDice(), dice + 3);
        EXPECT_EQ(GameItemStore::getCount(toGameItem(1)), item1 + c.bonusItems);
        EXPECT_EQ(J::getTasksFinished(), c.claimedBefore + 1);
        EXPECT_EQ(J::getTaskProgress(), 0);

        LayerAsiaJourneyTask* reopened = LayerAsiaJourneyTask::create();
        scene()->addChild(reopened, 0, LayerAsiaJourneyTask::kNodeName);
        stepFrames(2);
        EXPECT_EQ(reopened->progressText()->text(), "0/" + std::to_string(J::getTaskTarget()));
        touchTap(reopened->actionButton()); // incomplete: closes
        stepSeconds(1);
        EXPECT_EQ(J::getDice(), dice + 3);
        EXPECT_EQ(child(LayerAsiaJourneyTask::kNodeName), nullptr);
    }
}

TEST_F(AsiaJourneyTest, AnExpiredTaskIsReplacedWhenThePopupOpens)
{
    storeList("0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*" + std::to_string(getGameTime() - 5) + "*0*49*49");
    LayerAsiaJourneyTask* popup = LayerAsiaJourneyTask::create();
    scene()->addChild(popup, 0, LayerAsiaJourneyTask::kNodeName);
    const int dice = J::getDice();
    stepSeconds(0.5);
    EXPECT_NE(child(LayerAsiaJourneyTaskExpired::kNodeName), nullptr);
    EXPECT_EQ(J::getTaskProgress(), 0);
    EXPECT_EQ(J::getTaskSecondsLeft(), J::kTaskSeconds);
    EXPECT_EQ(J::getDice(), dice);
}

TEST_F(AsiaJourneyTest, TheLevelWonPanelAddsTheStarsAsTickets)
{
    storeList("10*0");
    LevelStarData::starsCount = 3;
    LayerAsiaJourneyTicketWin* panel = LayerAsiaJourneyTicketWin::create();
    scene()->addChild(panel, 10, getTableString(LayerAsiaJourneyTicketWin::kNameEntry));
    EXPECT_EQ(J::getTickets(), 13);
    EXPECT_FALSE(panel->badge()->isVisible());
    stepSeconds(3);
    EXPECT_EQ(panel->countLabel()->text(), "1/12");
    EXPECT_TRUE(panel->badge()->isVisible());
    EXPECT_EQ(panel->badgeText()->text(), "3");
}

} // namespace
