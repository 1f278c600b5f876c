// The treasure express sale over the real store: the run start, the spin's forced coin cells, the
// refresh's price, damaged stored lists, and the train bought through the purchase poll.

#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/SceneBase.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/LangText.h"
#include "src/events/LayerTreasureExpressSale.h"
#include "src/events/LayerTreasureExpressGrab.h"
#include "src/events/LayerTreasureExpressWin.h"
#include "src/events/NodeTreasureExpressIcon.h"
#include "src/events/NodeTreasureExpressTicket.h"
#include "tests/common/GameTest.h"

#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <set>
#include <string>

namespace
{

using S = LayerTreasureExpressSale;

// Drives the sale through its static model and its layer, both fed from one stored string of nine
// numbers joined by '*'. In order they are the tickets, the free refreshes left, the ring index,
// the count of filled wagons, the four wagon cells and the run count. "0*1*8*4*2*5*8*0*2" thus
// means no tickets, one free refresh, index 8, four wagons holding cells 2, 5, 8 and 0, and run 2.
// An even run count is tier 0 and an odd one tier 1.
class TreasureExpressTest : public testing_support::GameTest
{
protected:
    // The cached configs are dropped before the end time is set, so the event runs for 50000
    // seconds whatever an earlier test left behind.
    void SetUp() override
    {
        GameTest::SetUp();
        S::unloadConfig();
        EventScheduler::unloadEventConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::TreasureExpress, getGameTime() + 50000);
    }
    void TearDown() override
    {
        // Observers are registered under this fixture's address, so they must go before it does; a
        // later post would otherwise call into a finished test.
        eng::Notifications::instance().removeAllObservers(this);
        S::unloadConfig();
        EventScheduler::unloadEventConfigs();
        GameTest::TearDown();
    }
    // Writes the raw list and then drops the parsed copy, in that order, so that the next model
    // call reads the new text.
    static void store(const std::string& list)
    {
        eng::KeyValueStore::shared().setString("treasure_express_config", list);
        S::unloadConfig();
    }
    // Reads the text itself and not the model's view of it, which lets a test tell a value
    // corrected on reading from one corrected in the store.
    static std::string stored() { return eng::KeyValueStore::shared().getString("treasure_express_config"); }
    // Sets an exact balance by adding the difference, which is negative when the balance has to
    // fall.
    static void setCoins(int n) { CoinBalance::addCoins(n - CoinBalance::count()); }
    // The sale gets its table name because the icon test looks it up by that name. The 0.7 seconds
    // cover the opening and the spin guide that follows 1/3 second in.
    S* open()
    {
        S* sale = S::create();
        EXPECT_NE(sale, nullptr);
        scene()->addChild(sale, 0, getTableString(S::kNameEntry));
        stepSeconds(0.7);
        return sale;
    }
    /// The cells a spin lands on over many seeds, from the stored list.
    static std::set<int> landings(const std::string& list)
    {
        std::set<int> cells;
        for (uint32_t seed = 1; seed <= 400; ++seed)
        {
            // The list is stored afresh for every seed, so each draw starts from the same index
            // and wagons and differs by its seed alone.
            store(list);
            eng::random::seed(seed);
            const int budget = S::chooseStepBudget();
            EXPECT_GE(budget, 0);
            // A budget of b takes b + 1 steps, hence the added one: index 8 with budget 24 lands
            // on (8 + 25) mod 12 = 9.
            cells.insert((S::index() + budget + 1) % S::kCells);
        }
        return cells;
    }
};

// A reset gives 10 tickets, one free refresh, index 8 and an empty train, and raises the run count
// by one. Run 4 becomes run 5, so the tier, price, product code and rewards all switch to the odd
// side.
TEST_F(TreasureExpressTest, ResetStartsTheNextRunInTheOtherTier)
{
    store("3*0*5*4*2*7*1*9*4");
    S::reset();
    EXPECT_EQ(stored(), "10*1*8*0*0*0*0*0*5");
    EXPECT_EQ(S::tier(), 1);
    EXPECT_STREQ(S::priceText(), "US$6.99");
    EXPECT_EQ(S::productCode(), 83);
    EXPECT_EQ(S::getRewardCount(2), 50000);

    // With nothing stored the run count starts from zero: the first reset makes run 1, and the
    // second makes run 2, which is back in the cheaper tier.
    eng::KeyValueStore::shared().openInMemory(); // never stored
    S::unloadConfig();
    S::reset();
    EXPECT_EQ(S::getRunCount(), 1);
    S::reset();
    EXPECT_STREQ(S::priceText(), "US$2.99");
    EXPECT_EQ(S::productCode(), 82);
    EXPECT_EQ(S::getRewardCount(2), 20000);

    S::addTickets(-20); // floored
    EXPECT_EQ(S::ticket(), 0);
}

// Cells 2 and 8 are the coin cells. The wagon count says how many of the four stored cells matter:
// in "0*1*8*2*0*1*0*0*2" just 0 and 1 are loaded, and the zeros after them are ignored.
TEST_F(TreasureExpressTest, SpinsForceCoinsOnlyForATrainWithoutThem)
{
    // Three wagons without coins: the fourth always lands on a coin cell.
    EXPECT_EQ(landings("0*1*8*3*0*1*5*0*2"), (std::set<int>{2, 8}));
    // Two wagons, one of them coins: plain random over the ring.
    EXPECT_EQ(landings("0*1*8*2*2*1*0*0*2").size(), 12u);
    // Two wagons without coins: coins half the time, any cell otherwise.
    int coins = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed)
    {
        store("0*1*8*2*0*1*0*0*2");
        eng::random::seed(seed);
        const int cell = (S::index() + S::chooseStepBudget() + 1) % S::kCells;
        coins += cell == 2 || cell == 8;
    }
    // The expected count is about 233 of 400. The bounds leave room for random spread yet still
    // exclude a plain draw, near 67, and a forced one, 400.
    EXPECT_GT(coins, 200); // 1/2 + 1/2 * 2/12 = 58 %
    EXPECT_LT(coins, 270);
}

TEST_F(TreasureExpressTest, RefreshIsFreeOnceThenCostsCoinsAboveTwoThousand)
{
    int stores = 0;
    eng::Notifications::instance().addObserver(this, SceneBase::kShowCoinsStoreNotification, [&] { ++stores; });
    store("0*1*8*4*2*5*8*0*2");
    // Exactly 2000 coins makes the limit visible: the free refresh leaves them alone, and the paid
    // one below is refused although the balance equals its price.
    setCoins(2000);
    EXPECT_TRUE(S::refresh());
    EXPECT_EQ(S::getFreeRefreshes(), 0);
    EXPECT_EQ(S::getFilledWagons(), 0);
    EXPECT_EQ(CoinBalance::count(), 2000);
    EXPECT_EQ(stores, 0);

    // A refused refresh changes neither the coins nor the free count; its one effect here is the
    // post that asks for the coin store.
    EXPECT_FALSE(S::refresh());
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(CoinBalance::count(), 2000);
    EXPECT_EQ(S::getFreeRefreshes(), 0);

    // One coin above the limit is enough: 2001 - 2000 leaves 1. The free count goes on down to -1,
    // so a paid refresh is counted in the same field as the free one.
    setCoins(2001);
    EXPECT_TRUE(S::refresh());
    EXPECT_EQ(CoinBalance::count(), 1);
    EXPECT_EQ(S::getFreeRefreshes(), -1);
    EXPECT_EQ(stored(), "0*-1*8*0*2*5*8*0*2"); // the old cells stay until spins overwrite them
}

TEST_F(TreasureExpressTest, DamagedStoredIndexesReadInRange)
{
    // Out-of-range values are corrected as they are read. Index 40 wraps to 40 mod 12 = 4, and a
    // wagon count of -1 reads as 0, so the next load goes to the first wagon, which is field 4 of
    // the list.
    store("10*1*40*-1*-5*0*0*0*2");
    EXPECT_EQ(S::index(), 4);
    EXPECT_EQ(S::getFilledWagons(), 0);
    EXPECT_GE(S::chooseStepBudget(), 0);
    S::loadWagon(3);
    EXPECT_EQ(S::getConfig(4), 3);
    EXPECT_EQ(S::getFilledWagons(), 1);

    // Index -7 wraps upwards to -7 + 12 = 5, and a wagon count of 9 is cut to 4.
    store("10*1*-7*9*-5*0*0*0*2");
    EXPECT_EQ(S::index(), 5);
    EXPECT_EQ(S::getFilledWagons(), 4);
    S::loadWagon(6); // a full train writes its last wagon, never past it
    // Loading writes back the corrected wagon count and the last cell, while the index stays -7 in
    // the text, since reading it does not repair it.
    EXPECT_EQ(stored(), "10*1*-7*4*-5*0*0*6*2");
    EXPECT_EQ(S::getRewardCount(-5), 0);
}

// The product bought decides the tier that is paid, not the run count stored when the purchase is
// handled. Otherwise a purchase reported after a new run began would pay the wrong amounts, as the
// second case shows.
TEST_F(TreasureExpressTest, TheBoughtTrainPaysItsTierAndEmptiesTheWagons)
{
    struct Case
    {
        const char* list;
        int product;
        int coins, undo, addFive;
    };
    // In tier 0 cell 2 pays 20000 coins and cell 8 pays 10000, so the cells 2, 5, 8, 0 give 30000
    // coins, with the undos and the add-five boosters coming from cells 5 and 0. The last case
    // keeps 2 and 8 but replaces the others with -5 and 12, both outside the ring.
    const Case cases[] = {
        {"0*1*8*4*2*5*8*0*2", 32, 30000, 5, 1},           // tier 0, as bought
        {"0*1*8*4*2*5*8*0*3", 32, 30000, 5, 1},           // a new run turned the tier odd since
        {"0*1*8*4*2*5*8*0*3", 33, 80000, 10, 3},          // tier 1
        {"0*1*8*4*2*-5*8*12*2", 32, 10000 + 20000, 0, 0}, // bad cells pay nothing
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.list);
        store(c.list);
        // The balances carry over from case to case, so each one is checked by its difference.
        const int coins = CoinBalance::count();
        const int undo = GameItemStore::getCount(GameItem::Undo);
        const int addFive = GameItemStore::getCount(GameItem::AddFiveCards);
        LayerStoreCoins::changeItemBought(c.product, true);
        SceneBase::dispatchBoughtItems(scene());
        EXPECT_EQ(CoinBalance::count() - coins, c.coins);
        EXPECT_EQ(GameItemStore::getCount(GameItem::Undo) - undo, c.undo);
        EXPECT_EQ(GameItemStore::getCount(GameItem::AddFiveCards) - addFive, c.addFive);
        // Emptying the wagons is part of the payment. The second dispatch then finds nothing to
        // pay, which keeps the purchase from being granted twice.
        EXPECT_EQ(S::getConfig(3), 0);
        SceneBase::dispatchBoughtItems(scene()); // paid once
        EXPECT_EQ(CoinBalance::count() - coins, c.coins);
    }
}

TEST_F(TreasureExpressTest, ASpinOfBudget24TakesTwentyFiveStepsSlowingAtTheEnd)
{
    // The argument is the budget still left. From 24 down to 7 the wait stays at 0.025 s, and
    // below that it grows to 0.2 s at zero.
    EXPECT_FLOAT_EQ(S::stepWait(24), 0.025f);
    EXPECT_FLOAT_EQ(S::stepWait(8), 0.025f);
    EXPECT_FLOAT_EQ(S::stepWait(7), 0.025f);
    EXPECT_FLOAT_EQ(S::stepWait(0), 0.2f);
    store("10*1*8*0*0*0*0*0*2");
    S* sale = open();
    sale->spinWithBudget(24);
    EXPECT_FALSE(sale->button(S::kSpinTag)->isEnabled());
    EXPECT_FALSE(sale->button(S::kCloseTag)->isEnabled());
    // 17 steps of 3 x 0.025 s, then 3 x (0.025 .. 0.2) s: the landing at 3.975 s.
    stepSeconds(3.9);
    // The last step is taken at 3.375 s, but its own wait of 3 x 0.2 s is still running at 3.9 s.
    // All 25 steps are therefore done while the stored index is still the old 8.
    EXPECT_EQ(sale->stepsTaken(), 25);
    EXPECT_EQ(S::getConfig(2), 8);
    double waited = 3.9;
    // Advances frame by frame to find when the landing is saved; the 6-second limit ends the loop
    // if it never is.
    while (S::getConfig(2) == 8 && waited < 6.0)
    {
        stepSeconds(1.0 / 60.0);
        waited += 1.0 / 60.0;
    }
    EXPECT_EQ(S::getConfig(2), 9); // the cell saved at the landing, (8 + 25) mod 12
    EXPECT_LT(waited, 4.6);        // a frame's rounding per wait at most
    // The landing saves the index first, and the wagon fills when the prize has flown to it, so
    // the two are checked on either side of the flight.
    EXPECT_EQ(S::getFilledWagons(), 0);
    stepSeconds(0.9); // the prize's flight
    EXPECT_EQ(S::getFilledWagons(), 1);
    EXPECT_EQ(S::getWagonCell(0), 9);
    EXPECT_TRUE(sale->button(S::kSpinTag)->isEnabled());
    EXPECT_EQ(sale->wagonLabel(0)->text(), "x2");
}

// te_guide holds the next guide to show: opening the sale moves it from 1 to 2, and the first
// landing moves it to 3. The overlay is put into the scene before the sale opens, so it is there
// when the first guide fires.
TEST_F(TreasureExpressTest, TheSpinAndTrainGuidesPointAtTheCentresOfTheirTargets)
{
    eng::KeyValueStore::shared().setInt("te_guide", 1);
    TutorialGuideLayer* overlay = TutorialGuideLayer::create();
    scene()->addChild(overlay, 5, "overlay");
    store("10*1*8*0*0*0*0*0*2");
    S* sale = open(); // the spin guide shows 1/3 s after opening
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("te_guide"), 2);
    const auto centre = [](eng::Node* n) {
        return n->toWorld({n->contentSize().width / 2, n->contentSize().height / 2});
    };
    eng::ui::Button* catcher = overlay->tapCatcher();
    ASSERT_NE(catcher, nullptr);
    EXPECT_EQ(catcher->tag(), 8);
    // A node's position is in its parent's space, so the button's centre goes through world space
    // into that of the catcher's parent before the two are compared.
    const eng::Vec2 spin = catcher->parent()->toNode(centre(sale->button(S::kSpinTag)));
    EXPECT_NEAR(catcher->positionX(), spin.x, 0.01f);
    EXPECT_NEAR(catcher->positionY(), spin.y, 0.01f);
    overlay->removeGuide();
    tapNode(sale->button(S::kSpinTag));
    stepSeconds(7.0); // the landing offers the train's step
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("te_guide"), 3);
    EXPECT_EQ(catcher->tag(), 6);
    EXPECT_FLOAT_EQ(catcher->scaleX(), 100);
}

// A spin costs 10 tickets. The train starts with three wagons, so this one landing fills it and
// switches the buttons from spinning to buying or refreshing.
TEST_F(TreasureExpressTest, TheFourthLandingFillsTheTrainAndTipsTellWhySpinsAreRefused)
{
    store("10*1*8*3*2*5*8*0*2");
    S* sale = open();
    tapNode(sale->button(S::kSpinTag));
    EXPECT_EQ(S::ticket(), 0); // spent at the tap
    stepSeconds(7.0);
    EXPECT_EQ(S::getFilledWagons(), 4);
    EXPECT_TRUE(sale->button(S::kBuyTag)->isEnabled());
    EXPECT_TRUE(sale->button(S::kRefreshTag)->isEnabled());
    EXPECT_FALSE(sale->button(S::kSpinTag)->isEnabled());
    EXPECT_TRUE(sale->bubble()->isVisible());
    EXPECT_GT(sale->bubble()->scaleX(), 0.9f);
    EXPECT_EQ(sale->wagonLabel(0)->text(), "20,000");

    const auto tipText = [](int id) { return LangText::wrapTextLines(LangText::getString(S::kTextFile, id), 3); };
    S::addTickets(10);
    // The full-train tip: the spin button is disabled with four wagons loaded, so no tap reaches it.
    sale->onButton(sale->button(S::kSpinTag), eng::ui::TouchEvent::Ended);
    EXPECT_EQ(sale->tipLabel()->text(), tipText(14));
    EXPECT_EQ(S::ticket(), 10);

    tapNode(sale->button(S::kRefreshTag)); // the free refresh
    EXPECT_EQ(S::getFilledWagons(), 0);
    // Nine tickets are one short of a spin, so the tap on the enabled button shows the other tip
    // and spends nothing.
    S::addTickets(-1);
    tapNode(sale->button(S::kSpinTag));
    EXPECT_EQ(sale->tipLabel()->text(), tipText(15));
    EXPECT_TRUE(sale->tip()->isVisible());
    EXPECT_EQ(S::ticket(), 9);
    stepSeconds(2.5);
    EXPECT_FALSE(sale->tip()->isVisible());
}

TEST_F(TreasureExpressTest, DamagedListsOpenAndSpinInRange)
{
    // The first list reads as an empty train and gains one wagon. The second reads as full, so its
    // spin is refused and four remain; hence the bounds of 1 and 4.
    for (const char* list : {"10*1*40*-1*-5*0*0*0*2", "10*1*-7*9*-5*30*0*0*2"})
    {
        SCOPED_TRACE(list);
        store(list);
        S* sale = open();
        tapNode(sale->button(S::kSpinTag));
        stepSeconds(7.0);
        EXPECT_GE(S::getFilledWagons(), 1);
        EXPECT_LE(S::getFilledWagons(), 4);
        sale->removeFromParent();
    }
}

TEST_F(TreasureExpressTest, TheIconOpensTheSaleAndItsBadgeCountsSpins)
{
    // The badge shows whole spins: 25 tickets at 10 each give 2. Taking 16 away leaves 9, which
    // hides it.
    store("25*1*8*0*0*0*0*0*2");
    NodeTreasureExpressIcon* icon = NodeTreasureExpressIcon::create();
    scene()->addChild(icon);
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(icon->badgeText()->text(), "2");
    S::addTickets(-16);
    icon->updateView();
    EXPECT_FALSE(icon->badge()->isVisible());
    touchTap(icon->button());
    stepFrames(1);
    EXPECT_NE(scene()->childAs<S>(getTableString(S::kNameEntry)), nullptr);
}

// The bar shows the tickets modulo 10. When the total passes a multiple of 10 it runs to full and
// starts again from zero, sharing one second by distance: 8 + 5 runs 20 % and then 30 %, so 0.4 s
// and 0.6 s.
TEST_F(TreasureExpressTest, TheLevelWonRowBanksTicketsAndRunsItsBar)
{
    struct Case
    {
        int before, won;
        float from, to;
        bool wraps;
        float first, second;
        const char* label;
        bool badge;
    };
    const Case cases[] = {
        {3, 4, 30, 70, false, 1.0f, 0.0f, "7/10", false},
        {8, 5, 80, 30, true, 0.4f, 0.6f, "3/10", true},
        {4, 10, 40, 40, true, 0.6f, 0.4f, "4/10", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.before * 100 + c.won);
        store(std::to_string(c.before) + "*1*8*0*0*0*0*0*2");
        // The row takes the tickets won from this static count when it is created, and the total
        // is banked before a frame runs. The count is therefore set first, and cleared after the
        // loop so that no later test inherits it.
        NodeTreasureExpressTicket::count = c.won;
        LayerTreasureExpressWin* row = LayerTreasureExpressWin::create();
        ASSERT_NE(row, nullptr);
        scene()->addChild(row);
        EXPECT_EQ(S::ticket(), c.before + c.won);
        EXPECT_FLOAT_EQ(row->percentBefore(), c.from);
        EXPECT_FLOAT_EQ(row->percentAfter(), c.to);
        EXPECT_EQ(row->wraps(), c.wraps);
        EXPECT_NEAR(row->firstSeconds(), c.first, 1e-4);
        EXPECT_NEAR(row->secondSeconds(), c.second, 1e-4);
        EXPECT_EQ(row->badge()->isVisible(), c.before >= 10);
        stepSeconds(2.5);
        EXPECT_NEAR(row->bar()->percent(), c.to, 0.5);
        EXPECT_EQ(row->progressText()->text(), c.label);
        EXPECT_EQ(row->badge()->isVisible(), c.badge);
        if (c.badge)
        {
            EXPECT_EQ(row->badgeText()->text(), "1");
        }
        row->removeFromParent();
    }
    NodeTreasureExpressTicket::count = 0;
}

// The poll pays and empties the train before the popup is touched. Collecting is display alone, so
// the balance is the same after the train has left and come back to x = 431.
TEST_F(TreasureExpressTest, TheGrabPopupShowsThePaidTrainAndSendsItAway)
{
    store("0*1*8*4*2*5*8*0*2");
    S* sale = open();
    const int coins = CoinBalance::count();
    LayerStoreCoins::changeItemBought(32, true);
    SceneBase::dispatchBoughtItems(scene());
    EXPECT_EQ(CoinBalance::count(), coins + 30000); // paid by the poll
    EXPECT_EQ(S::getFilledWagons(), 0);
    auto* grab = scene()->childAs<LayerTreasureExpressGrab>(LayerTreasureExpressGrab::kName);
    ASSERT_NE(grab, nullptr);
    EXPECT_EQ(grab->prizesShown(), 4);
    stepSeconds(0.5);
    tapNode(grab->collectButton());
    stepSeconds(0.5);
    EXPECT_EQ(scene()->childAs<LayerTreasureExpressGrab>(LayerTreasureExpressGrab::kName), nullptr);
    EXPECT_FALSE(sale->button(S::kBuyTag)->isEnabled());
    stepSeconds(5.0);
    EXPECT_NEAR(sale->train()->positionX(), 431, 0.5f);
    EXPECT_TRUE(sale->button(S::kCloseTag)->isEnabled());
    EXPECT_EQ(CoinBalance::count(), coins + 30000);
}

} // namespace
