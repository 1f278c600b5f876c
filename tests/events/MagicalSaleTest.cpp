// The magical sale: its stored list read through the clamps, the once-per-stage start popup, the
// opening animation that pours pending wins and raises the stage, the pack bought through the
// Java side's report and the one-second poll, the level-won screen's pending win, and the icon.

#include "src/events/LayerMagicalSale.h"

#include "src/cardgame/LayerGameScreen.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "src/core/StringTable.h"
#include "src/events/LayerMagicalSaleComplete.h"
#include "src/events/NodeMagicalSaleIcon.h"
#include "tests/events/SaleTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace
{

using Sale = LayerMagicalSale;

// Works on a stored list of four values: stage, progress towards the next stage, wins waiting to
// be poured into the bar, and a mark for the start popup. The base fixture supplies scenes,
// purchases and event times; the sale runs for another 100000 seconds unless a test changes that.
class MagicalSaleTest : public testing_support::SaleTest
{
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        runEvent(EActivitiesType::MagicalSale, 100000);
    }
    static void storeList(const std::string& joined)
    {
        store().setString("magical_sale_config", joined);
        // Drops the cached list so that the next getter parses the string written above.
        Sale::unloadConfig();
    }
    static std::string storedList() { return store().getString("magical_sale_config"); }
    Sale* openSale(eng::Node* host)
    {
        Sale* sale = Sale::create();
        EXPECT_NE(sale, nullptr);
        // EXPECT does not stop the function, so a failed creation has to be skipped here; the
        // caller's own ASSERT then ends the test.
        if (sale)
            host->addChild(sale, 0, getTableString(Sale::kNameEntry));
        stepFrames(1);
        return sale;
    }
};

TEST_F(MagicalSaleTest, TheListIsReadThroughItsClampsAndTheStartPopupOncePerStage)
{
    struct Case
    {
        const char* stored;
        int stage, progress;
        bool show;
    };
    // stored list | stage | progress | start popup due
    const std::vector<Case> cases = {
        {"", 0, 0, false},        {"7", 0, 0, false},       {"0*0*3*0", 0, 0, true},
        {"0*2*1*0", 0, 2, true},  {"1*0*3*0", 1, 0, false}, {"1*0*3*1", 1, 0, true},
        {"9*5*0*9", 4, 3, false}, {"-2*-1*2", 0, 0, false}, {"x*1*2*0", 0, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        storeList(c.stored);
        EXPECT_EQ(Sale::getStage(), c.stage);
        EXPECT_EQ(Sale::getProgress(), c.progress);
        EXPECT_EQ(Sale::shouldShowPopup(), c.show);
    }
    storeList("0*0*3*0");
    Sale::markPopupShown();
    EXPECT_FALSE(Sale::shouldShowPopup());
    // The mark becomes the stage plus one, so the popup stays away for the rest of stage 0 and can
    // be due again at stage 1.
    EXPECT_EQ(storedList(), "0*0*3*1");
}

TEST_F(MagicalSaleTest, TheWindowIsTwoDays)
{
    // Two days are 2 * 86400 = 172800 seconds. One second more means the sale has not begun yet,
    // which reads as -1.
    runEvent(EActivitiesType::MagicalSale, 172800);
    EXPECT_EQ(Sale::getSecondsLeft(), 172800);
    runEvent(EActivitiesType::MagicalSale, 172801);
    EXPECT_EQ(Sale::getSecondsLeft(), -1);
}

TEST_F(MagicalSaleTest, OnePendingWinFillsTheBarToAThirdRaisesTheStageAndEmptiesTheBar)
{
    storeList("0*0*1*0");
    SceneBase* base = runBaseScene();
    Sale* sale = openSale(base);
    ASSERT_NE(sale, nullptr);
    // The layer opens showing the state before the waiting win, so the pour has something to
    // animate.
    EXPECT_EQ(sale->progressLabel()->text(), "0/3");
    EXPECT_FALSE(sale->percentPanel()->isVisible());
    // Just past the first half-second wait. The win has moved from the waiting value into
    // progress, so closing the layer during the animation would not lose it or count it twice.
    stepSeconds(0.55);
    EXPECT_EQ(storedList(), "0*1*0*0") << "the pour is written as it starts";
    stepSeconds(0.5);
    // One win out of three is 33.3 percent; the tolerance covers the bar's animated approach.
    EXPECT_NEAR(sale->progressBar()->percent(), 100.0f / 3.0f, 0.5f);
    EXPECT_EQ(sale->progressLabel()->text(), "1/3");
    // The stage rises after any pour, even one that leaves the bar at a third, and is stored while
    // the bar still shows 1/3.
    EXPECT_EQ(Sale::getStage(), 1);
    EXPECT_EQ(sale->chestTimeline(0)->currentFrame() >= 110, true);
    stepSeconds(5.0);
    // Once the animation ends, the progress is emptied as well, so the next stage starts from 0/3.
    EXPECT_EQ(storedList(), "1*0*0*0");
    EXPECT_FLOAT_EQ(sale->progressBar()->percent(), 0.0f);
    EXPECT_EQ(sale->progressLabel()->text(), "0/3");
    EXPECT_TRUE(sale->percentPanel()->isVisible());
    EXPECT_EQ(sale->percentLabel()->text(), "60%");
    EXPECT_TRUE(sale->stageNode(1)->isVisible());
    EXPECT_FALSE(sale->stageNode(0)->isVisible());
    EXPECT_FALSE(sale->buyButton()->isEnabled());
}

TEST_F(MagicalSaleTest, AFullBarSkipsThePourAndKeepsThePendingWin)
{
    // The progress is already at three, so there is no room for the waiting win.
    storeList("2*3*1*0");
    SceneBase* base = runBaseScene();
    Sale* sale = openSale(base);
    ASSERT_NE(sale, nullptr);
    stepSeconds(0.55);
    // After a pour the stage rises about a second after opening; here it has risen within 0.55 s,
    // because the pour and its wait are left out.
    EXPECT_EQ(Sale::getStage(), 3) << "no pour and no second half-second wait";
    EXPECT_EQ(Sale::getStarCount(), 1);
    stepSeconds(5.0);
    // Only the bar is emptied. The waiting win stays in the list and can be poured at the next
    // opening.
    EXPECT_EQ(storedList(), "3*0*1*0");
}

TEST_F(MagicalSaleTest, StageFourStartsNoAnimationAndSellsThePack)
{
    // Stage 4 is the last. Five wins are waiting, and the unchanged list after six seconds shows
    // that none of them is poured.
    storeList("4*0*5*0");
    SceneBase* base = runBaseScene();
    Sale* sale = openSale(base);
    ASSERT_NE(sale, nullptr);
    stepSeconds(6.0);
    EXPECT_EQ(storedList(), "4*0*5*0");
    EXPECT_TRUE(sale->buyButton()->isEnabled());
    EXPECT_TRUE(sale->stageCaption()->isVisible());
    EXPECT_FALSE(sale->progressPanel()->isVisible());
    EXPECT_EQ(sale->percentLabel()->text(), "210%");
    // Forgets messages sent while the scene and the layer were set up, so the comparison below
    // sees only what the buy tap sends.
    clearSent();
    tapNode(sale->buyButton());
    EXPECT_EQ(sentMessages(), (std::vector<int>{80}));
}

TEST_F(MagicalSaleTest, ThePackIsPaidByThePollAndRestartsTheSaleWithOrWithoutTheLayer)
{
    // The purchase is granted by the scene's poll and must not depend on the sale layer being
    // open, so both cases expect the same coins, items and list.
    for (bool open : {false, true})
    {
        SCOPED_TRACE(open);
        storeList("4*0*2*4");
        SceneBase* base = runBaseScene();
        Sale* sale = open ? openSale(base) : nullptr;
        // The baselines are read in each pass, because the balances still hold what the previous
        // pass paid.
        const int coins = CoinBalance::count();
        std::vector<int> before;
        for (GameItem item : {GameItem::AddFiveCards, GameItem::WildCard, GameItem::StartBooster3,
                              GameItem::StartBooster2, GameItem::StartBooster4})
            before.push_back(GameItemStore::getCount(item));
        buy(Sale::kPurchaseIndex);
        EXPECT_EQ(CoinBalance::count(), coins + 170000);
        // Counts through the saved values in step with the loop. Both item lists must keep the
        // same order, or an item is compared with another one's baseline.
        int k = 0;
        for (GameItem item : {GameItem::AddFiveCards, GameItem::WildCard, GameItem::StartBooster3,
                              GameItem::StartBooster2, GameItem::StartBooster4})
            EXPECT_EQ(GameItemStore::getCount(item), before[size_t(k++)] + 3) << int(item);
        // The purchase restarts the whole sale: the stage, the two waiting wins and the popup mark
        // all go to zero.
        EXPECT_EQ(storedList(), "0*0*0*0");
        EXPECT_NE(base->childAs<LayerMagicalSaleComplete>("LayerMagicalSaleComplete"), nullptr);
        if (sale)
        {
            // An open layer has to follow the restart at once. Back at stage 0 there is no pack to
            // buy and no percentage to show.
            EXPECT_FALSE(sale->buyButton()->isEnabled());
            EXPECT_FALSE(sale->percentPanel()->isVisible());
        }
        countPosts(SceneMain::kCheckShowLayerNotification);
        // Whatever was posted up to here is set aside; the check below is that closing the
        // purchase popup posts nothing further.
        const int posted = posts();
        tapNode(base->seekByName(getTableString(6140)));
        stepSeconds(0.5);
        EXPECT_EQ(base->childByName("LayerMagicalSaleComplete"), nullptr);
        EXPECT_EQ(posts(), posted);
        // The observer was registered in this pass, so it is taken off before the next pass
        // registers again and before the test object goes away.
        eng::Notifications::instance().removeAllObservers(this);
    }
}

TEST_F(MagicalSaleTest, AWonLevelAddsAPendingWinOnlyWhileTheSaleRuns)
{
    for (bool running : {true, false})
    {
        SCOPED_TRACE(running);
        storeList("0*0*0*0");
        // Replaces the end time set by the fixture: an hour ahead for a running sale, ten seconds
        // ago for one that is over. The same won screen must add a win in the first case only.
        runEvent(EActivitiesType::MagicalSale, running ? 3600 : -10);
        SceneGameDirect* scene = runLevel(40);
        ASSERT_NE(scene, nullptr);
        LayerLevelWin* won = LayerLevelWin::create();
        ASSERT_NE(won, nullptr);
        scene->screen()->addChild(won, 3, getTableString(LayerLevelWin::kChildNameEntry));
        won->updateView();
        EXPECT_EQ(Sale::getStarCount(), running ? 1 : 0);
    }
}

TEST_F(MagicalSaleTest, TheIconOpensTheSaleAndTheStartCheckWaitsForThreeWins)
{
    // Three waiting wins at stage 0 with mark 0 make the start popup due.
    storeList("0*0*3*0");
    SceneMain* map = runMap(40, EnterLevelFromType::LevelWon);
    ASSERT_NE(map, nullptr);
    // Marks the other start popups as seen, leaving out the sale's, so that the chain on the map
    // has the sale's popup to open.
    markStartPopupsSeen({&Sale::shouldShowPopup});
    EXPECT_TRUE(Sale::shouldShowPopup());
    NodeMagicalSaleIcon* icon = nullptr;
    for (eng::Node* node : map->eventIcons())
        if (auto* found = dynamic_cast<NodeMagicalSaleIcon*>(node))
            icon = found;
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    stepSeconds(0.6); // the chain's first run
    // Opening the sale from the chain has also marked its popup as shown, so the next map does not
    // open it by itself.
    EXPECT_FALSE(Sale::shouldShowPopup());
    ASSERT_NE(map->childAs<Sale>(getTableString(Sale::kNameEntry)), nullptr);

    // On this second map the popup is no longer due, so the sale found below was opened by the tap
    // on the icon.
    map = runMap(40, EnterLevelFromType::Launch);
    ASSERT_NE(map, nullptr);
    stepSeconds(0.6);
    tap("MapRoot/panel_44/NodeMagicalSaleIcon/Button");
    stepFrames(2);
    EXPECT_NE(map->childAs<Sale>(getTableString(Sale::kNameEntry)), nullptr);
    // The earlier pointer belongs to the first map, which has been replaced, so the icon is looked
    // up again among the new map's icons.
    icon = nullptr;
    for (eng::Node* node : map->eventIcons())
        if (auto* found = dynamic_cast<NodeMagicalSaleIcon*>(node))
            icon = found;
    ASSERT_NE(icon, nullptr);
    // Ends the sale while the map is open. The icon has to notice this by itself within two
    // frames, as the test does not call its update.
    runEvent(EActivitiesType::MagicalSale, 0);
    stepFrames(2);
    EXPECT_FALSE(icon->isVisible());
}

} // namespace
