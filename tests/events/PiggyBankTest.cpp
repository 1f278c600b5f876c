// The piggy bank over the real store and on the headless stage: its lazy run clock, deposits,
// the start-popup stages, the main popup's hints, the map's icon and chain, and the purchase
// paid once at the payout's collect, also when it arrives during a level.

#include "src/events/LayerPiggyBank.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/events/LayerPiggyBankOpen.h"
#include "src/events/LayerPiggyBankSave.h"
#include "src/events/NodePiggyBankIcon.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/NativeHandlers.h"

#include <string>
#include <vector>

namespace
{

using Piggy = LayerPiggyBank;

// Exercises a piggy bank whose whole state lives in a few stored keys: the end time, the coins,
// the popup stage and the bought flag. Most tests write those keys directly and then ask the
// static functions or open a popup that reads them. The later tests go through real scenes, where
// the map's chain shows the popup and a purchase reported during a level opens the payout. Reading
// the clock can itself start a run and clear the other keys, so the end time has to be set with
// care.
class PiggyBankTest : public testing_support::LevelLoopTest
{
protected:
    // Level 30 lies above level 25, where the runs begin, so a test has to lower it to see the
    // bank closed.
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        LevelData::setLevel(30);
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    // Stores an end time directly, so a test begins in the middle of a run with the given seconds
    // left and does not trigger a new one.
    static void runLeft(int secondsLeft) { store().setDouble("piggy_endtime", double(getGameTime() + secondsLeft)); }
    template <class T> T* findIn(eng::Node* scene)
    {
        for (const auto& child : scene->children())
            if (auto* typed = dynamic_cast<T*>(child.get()))
                return typed;
        return nullptr;
    }
};

TEST_F(PiggyBankTest, TheRunClockStartsLazilyPausesAndRestarts)
{
    LevelData::setLevel(24);
    EXPECT_EQ(Piggy::getSecondsLeft(), -1);
    // Below level 25 the question alone must not start a run; at 25 the same call stores an end
    // six days ahead.
    EXPECT_FALSE(store().has("piggy_endtime"));
    LevelData::setLevel(25);
    EXPECT_EQ(Piggy::getSecondsLeft(), 518400);
    EXPECT_EQ(int(store().getDouble("piggy_endtime", 0)), getGameTime() + 518400);

    struct Case
    {
        double endFromNow;
        int left;
        bool restarted;
    };
    // The pause is as long as a run, 518400 s. One second before its end the result is still -1,
    // and at 518400 s past the end a full new run begins. An end more than one run ahead is
    // impossible for a run already started, so it restarts too.
    const Case cases[] = {
        {-1, -1, false},                                // the pause
        {-518399, -1, false},                           // still the pause
        {-518400, 518400, true},                        // the pause is over
        {518401, 518400, true},                         // the clock was set back before the run's start
        {1000, 1000, false},     {1e300, 518400, true}, // not an int: no run yet
    };
    for (const Case& c : cases)
    {
        store().setDouble("piggy_endtime", double(getGameTime()) + c.endFromNow);
        // Values a restart must wipe, so that each row shows whether one happened.
        store().setInt("piggy_coins", 5000);
        store().setInt("piggy_show", 2);
        store().setInt("piggy_buy", 1);
        // This call does the restart, so it has to come before the keys are read.
        EXPECT_EQ(Piggy::getSecondsLeft(), c.left) << c.endFromNow;
        // With -1 as the default, a missing key does not pass for a cleared one: the restart has
        // to write 0.
        EXPECT_EQ(store().getInt("piggy_coins", -1) == 0, c.restarted) << c.endFromNow;
        EXPECT_EQ(Piggy::isBought(), !c.restarted) << c.endFromNow;
        EXPECT_EQ(store().getInt("piggy_show", -1) == 0, c.restarted) << c.endFromNow;
    }
}

TEST_F(PiggyBankTest, StartPopupStagesAndThePopupsHints)
{
    runLeft(300000);
    struct Case
    {
        int stage, coins, left;
        bool bought, due;
    };
    // Stage 0 is due at once, stage 1 at 40000 coins, stage 2 at 65000, and stage 3 when less than
    // a day is left, so 86399 s counts and 86400 does not. A bought bank shows nothing, nor does
    // stage 4.
    const Case cases[] = {
        {0, 0, 300000, false, true},      {1, 39999, 300000, false, false}, {1, 40000, 300000, false, true},
        {2, 64999, 300000, false, false}, {2, 65000, 300000, false, true},  {3, 0, 86400, false, false},
        {3, 0, 86399, false, true},       {0, 0, 300000, true, false},      {4, 65000, 1000, false, false},
    };
    for (const Case& c : cases)
    {
        runLeft(c.left);
        store().setInt("piggy_show", c.stage);
        store().setInt("piggy_coins", c.coins);
        store().setInt("piggy_buy", c.bought ? 1 : 0);
        EXPECT_EQ(Piggy::shouldShowPopup(), c.due) << "stage " << c.stage << " coins " << c.coins;
    }

    runLeft(300000);
    store().setInt("piggy_buy", 0);
    struct Hint
    {
        int coins;
        std::string text;
        bool buyable;
    };
    // The first hint names the coins still lacking, 40000 - 39999 = 1, and buying opens exactly at
    // 40000. A full bank at 65000 gets a text of its own.
    const Hint hints[] = {
        {39999, LangText::getStringById(580) + " 1 " + LangText::getStringById(581), false},
        {40000, LangText::getStringById(584), true},
        {65000, LangText::getStringById(589), true},
    };
    for (const Hint& h : hints)
    {
        store().setInt("piggy_coins", h.coins);
        auto* popup = Piggy::create();
        scene()->addChild(popup);
        EXPECT_EQ(popup->hint()->text(), h.text) << h.coins;
        EXPECT_EQ(popup->buyButton()->isEnabled(), h.buyable) << h.coins;
        EXPECT_FALSE(popup->lastDayPanel()->isVisible());
        popup->removeFromParent();
    }
    // With less than a day left the last-day panel takes the place of the hint.
    runLeft(5000);
    auto* lastDay = Piggy::create();
    scene()->addChild(lastDay);
    EXPECT_TRUE(lastDay->lastDayPanel()->isVisible());
    EXPECT_FALSE(lastDay->hint()->isVisible());
}

TEST_F(PiggyBankTest, DepositsFillThePiggyToItsCapAndCountDownInFifths)
{
    runLeft(300000);
    // Marks the guide as seen, otherwise the popup would wait for a tap and not leave by itself.
    store().setInt("piggy_guide", 1);
    store().setInt("piggy_coins", 64000);
    auto* save = LayerPiggyBankSave::create(nullptr);
    scene()->addChild(save, 3, getTableString(LayerPiggyBankSave::kNameEntry));
    const int stored = store().getInt("piggy_coins", 0);
    // The deposit is 3000 to 3999 coins. The stored number keeps the part above the cap, and only
    // count() limits it to 65000.
    EXPECT_GE(stored, 67000);
    EXPECT_LE(stored, 67999);
    EXPECT_EQ(Piggy::count(), 65000);
    stepSeconds(3.3);
    EXPECT_EQ(scene()->childByName(getTableString(LayerPiggyBankSave::kNameEntry)), nullptr);

    // A deposit of 3,000: a seed whose first draw is a multiple of 1,000.
    uint32_t seed = 1;
    for (;; ++seed)
    {
        eng::random::seed(seed);
        if (eng::random::next() % 1000 == 0)
            break;
    }
    store().setInt("piggy_coins", 0);
    // The search used up the draw it tested, so the seed is set again for the popup to get that
    // same draw and deposit exactly 3000.
    eng::random::seed(seed);
    save = LayerPiggyBankSave::create(nullptr);
    scene()->addChild(save, 3);
    ASSERT_EQ(save->deposit(), 3000);
    std::vector<std::string> shown;
    for (int i = 0; i < 120; ++i)
    {
        stepFrames(1);
        const std::string text = save->amountLabel()->text();
        // Keeps changes only, so the 120 frames reduce to the six texts, each a fifth of 3000, or
        // 600, below the one before.
        if (shown.empty() || shown.back() != text)
            shown.push_back(text);
    }
    const std::vector<std::string> expected = {"3000", "2400", "1800", "1200", "600", "0"};
    EXPECT_EQ(shown, expected);
}

TEST_F(PiggyBankTest, TheFirstDepositWaitsForItsTap)
{
    runLeft(300000);
    // Holds a reference of its own, because the popup leaves the scene during the test and is
    // still asked for its parent afterwards.
    eng::Ptr<LayerPiggyBankSave> save = LayerPiggyBankSave::create(nullptr);
    scene()->addChild(save.get(), 3);
    stepSeconds(0.6);
    EXPECT_EQ(store().getInt("piggy_guide", 0), 1);
    EXPECT_TRUE(save->tapHint()->isVisible());
    // Longer than the 3.3 s after which a popup without the guide has gone.
    stepSeconds(5.0);
    ASSERT_EQ(save->parent(), scene()); // still waiting
    // A tap anywhere on the popup.
    tapNode(save.get());
    EXPECT_FALSE(save->tapHint()->isVisible());
    stepSeconds(2.7);
    EXPECT_EQ(save->parent(), nullptr);
}

TEST_F(PiggyBankTest, TheMapShowsTheIconAndTheChainShowsEachStageOnce)
{
    runLeft(300000);
    // The map's own first guides are past, so the chain reaches the piggy.
    store().setInt("top_star_num", 0);
    store().setInt("level_quest", 1);
    store().setInt("merge_guide", 3);
    store().setInt("monthly_guide", 2);
    SceneMain* map = runMap(30, EnterLevelFromType::LevelWon);
    stepSeconds(1.0);
    EXPECT_NE(map->seekByName("NodePiggyBankIcon"), nullptr);
    // Earlier popups of the chain may take a visit first; the piggy's stage 0 then shows once.
    bool shown = map->childByName(getTableString(Piggy::kNameEntry)) != nullptr;
    // Stops at the first visit that shows the piggy, so the stage is read after a single showing.
    for (int visit = 0; visit < 3 && !shown; ++visit)
    {
        map = runMap(30, EnterLevelFromType::LevelWon);
        stepSeconds(1.0);
        shown = map->childByName(getTableString(Piggy::kNameEntry)) != nullptr;
    }
    EXPECT_TRUE(shown);
    // Showing the popup moves the stage from 0 to 1, which keeps the next visits quiet.
    EXPECT_EQ(store().getInt("piggy_show", 0), 1);
    for (int visit = 0; visit < 2; ++visit)
    {
        map = runMap(30, EnterLevelFromType::LevelWon);
        stepSeconds(1.0);
        EXPECT_EQ(map->childByName(getTableString(Piggy::kNameEntry)), nullptr); // stage 1 needs 40,000
    }
    Piggy::setBought();
    map = runMap(30, EnterLevelFromType::LevelWon);
    stepSeconds(1.0);
    EXPECT_EQ(map->seekByName("NodePiggyBankIcon"), nullptr);
}

TEST_F(PiggyBankTest, APurchaseDuringALevelIsPaidOnceWhateverTheCollectTaps)
{
    // Has to come before the report below, which reaches the game through these handlers.
    installJavaReportHandlers();
    // One tap, a second tap after the first, and no tap at all must each end in a single payment.
    for (int taps : {1, 2, 0})
    {
        runLeft(300000);
        // The round before left the bank bought, which would spoil this one.
        store().setInt("piggy_buy", 0);
        store().setInt("piggy_coins", 70000);
        SceneGameDirect* level = runLevel(30);
        const int coins = CoinBalance::count();
        ASSERT_TRUE(platform::notifyItemBought(18));
        // Gives the level time to pick up the report and open the payout.
        stepSeconds(1.05);
        EXPECT_TRUE(Piggy::isBought());
        auto* open = level->childAs<LayerPiggyBankOpen>(LayerPiggyBankOpen::kNodeName);
        ASSERT_NE(open, nullptr) << taps;
        // Of the 70000 stored coins the payout holds only the cap.
        EXPECT_EQ(open->coins(), 65000);
        for (int i = 0; i < taps; ++i)
            if (i == 0)
                touchTap(open->collectButton());
            else
                tapNode(open->collectButton()); // where the button was
        stepSeconds(0.5);
        // Leaving the level pays what the popup still holds.
        runMap(31, EnterLevelFromType::Launch);
        stepSeconds(0.5);
        EXPECT_EQ(CoinBalance::count(), coins + 65000) << taps << " taps";
    }
}

} // namespace
