// The Jolly Santa event over the real store and the headless stage: the model's table cases, the
// board's play button, start, landing and miss through its update, the pack claims through the
// purchase poll with the board open and closed, and the pack popup that leaves unclaimed.

#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/CoinBalance.h"
#include "src/core/OwedPurchases.h"
#include "src/core/SceneBase.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/events/LayerJollySantaCongrats.h"
#include "src/events/LayerJollySantaCongratsMore.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/events/LayerJollySantaNotEnoughTickets.h"
#include "src/events/LayerJollySantaReward.h"
#include "src/events/LayerJollySantaRestart.h"
#include "src/events/LayerJollySantaShopComplete.h"
#include "src/events/NodeJollySantaIcon.h"
#include "src/events/NodeJollySantaTicket.h"
#include "tests/common/GameTest.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{

using J = LayerJollySantaEvent;

// Drives the model, the board and the popups on a headless stage from one stored list. Its values
// are, in order: tickets, position in the purchase series, guide step, two values for the shown
// and the won gifts, steps climbed, coins waiting for payment and packs bought. Tests write that
// list before opening a board, then step time past the animations and compare the list, the board
// and the balances.
class JollySantaTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        J::unloadConfig();
        EventScheduler::unloadEventConfigs();
        // 100000 seconds lies inside the event's window of 259200, so the event counts as running
        // in each test that does not move the end time itself.
        EventScheduler::setEventEndTime(EActivitiesType::JollySanta, getGameTime() + 100000);
        store("0*1*3*0*0*0*0*0"); // guide done
        NodeJollySantaTicket::count = 0;
    }
    void TearDown() override
    {
        J::unloadConfig();
        EventScheduler::unloadEventConfigs();
        NodeJollySantaTicket::count = 0;
        GameTest::TearDown();
    }
    // Replaces the list behind the model's back, then drops the cached copy so that the next read
    // parses the new string. A board that is already open has read the old values, so call this
    // before open().
    static void store(const std::string& list)
    {
        eng::KeyValueStore::shared().setString("jolly_santa_config", list);
        J::unloadConfig();
    }
    static std::string stored() { return eng::KeyValueStore::shared().getString("jolly_santa_config"); }
    static std::string boardName() { return getTableString(J::kNameEntry); }
    J* open()
    {
        J* board = J::create();
        EXPECT_NE(board, nullptr);
        // The name matters: it is the same one the icon gives the board it opens, which is how the
        // icon test counts boards.
        scene()->addChild(board, 0, boardName());
        stepSeconds(0.9); // busy until 0.83 s after opening
        return board;
    }
    eng::Node* popup(int entry) const { return scene()->childByName(getTableString(entry)); }
    LayerJollySantaShopComplete* packPopup() const
    {
        // Gives null when no pack popup is on the scene, which the tests use to tell that a claim
        // has closed it.
        return scene()->childAs<LayerJollySantaShopComplete>(LayerJollySantaShopComplete::kName);
    }
    /// A purchase of product 72 as the poll grants it, then the claim and its flights; the game
    /// time of the claim.
    int buyAndClaim()
    {
        int claimedAt = 0;
        claim(claimedAt);
        return claimedAt;
    }
    // Returns its time through a parameter because ASSERT macros need a function that returns
    // void. A failed ASSERT leaves this helper only; the calling test goes on.
    void claim(int& claimedAt)
    {
        LayerStoreCoins::changeItemBought(J::kProduct, true);
        // Runs the purchase dispatch at once instead of waiting for a scene's timed poll, so the
        // popup must exist on the next line.
        SceneBase::dispatchBoughtItems(scene());
        LayerJollySantaShopComplete* pack = packPopup();
        ASSERT_NE(pack, nullptr);
        EXPECT_TRUE(pack->holdsPack());
        // Taken before the tap, as the 2.3 seconds stepped afterwards would push the time past the
        // moment from which the lock is counted.
        claimedAt = getGameTime();
        tapNode(pack->claimButton());
        stepSeconds(2.3);
        EXPECT_EQ(packPopup(), nullptr);
    }
    /// A paid run armed: play tapped, then the 4.08 s start.
    void arm(J* board)
    {
        tapNode(board->button(3));
        // Slightly longer than the start, so the run is already armed and its platform moving for
        // about 0.12 s when this returns.
        stepSeconds(4.2);
        ASSERT_TRUE(board->isRunArmed());
    }
};

// --- model ---------------------------------------------------------------------------------------

TEST_F(JollySantaTest, ResetKeepsOnlyTheGuideStep)
{
    // Each value differs from what a reset leaves, except the guide step that must survive.
    // Tickets go from 9 to 2 rather than to zero, and the series from 3 to 1, its first position.
    store("9*3*2*4*4*30*5000*2");
    J::reset();
    EXPECT_EQ(stored(), "2*1*2*0*0*0*0*0");
}

TEST_F(JollySantaTest, TicketPlaysAndDamagedListsReadAsZeros)
{
    struct Case
    {
        const char* list;
        int tickets;
        float runs; // progress and next cost are always 1
    };
    // stored list | tickets read | runs
    const Case cases[] = {
        {"0*1*3*0*0*0*0*0", 0, 0}, {"5*1*3*0*0*0*0*0", 5, 5},  {"7", 0, 0}, {"", 0, 0}, {"0*0", 0, 0},
        {"4*0*3*0*0*0*0*0", 4, 4}, {"3*99*3*0*0*0*0*0", 3, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.list);
        // A list that is too short is dropped as a whole: "7" reads as no tickets, not as seven. A
        // bad series value such as 99 leaves the tickets beside it intact.
        store(c.list);
        EXPECT_EQ(J::getTickets(), c.tickets);
        const J::TicketPlays p = J::getTicketPlays();
        // A run costs one ticket, so the number of runs equals the number of tickets.
        EXPECT_EQ(p.runs, c.runs);
        EXPECT_EQ(p.progress, 1);
        EXPECT_EQ(p.nextCost, 1);
        EXPECT_EQ(J::getRunCost(), 1);
        J* board = open();
        EXPECT_EQ(board->steps(), 0);
        EXPECT_EQ(board->gifts(), 0);
        // Takes this case's board away before the next one opens, so two boards never share the
        // scene and its name.
        board->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(JollySantaTest, SecondsLeftWithinTheWindowOnly)
{
    struct Case
    {
        int ahead;
        int left;
    };
    // The window is three days, 3 * 86400 = 259200 seconds. One second more means the event has
    // not begun and zero means it is over; both read as -1.
    const Case cases[] = {{259200, 259200}, {259201, -1}, {0, -1}, {1, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ahead);
        EventScheduler::setEventEndTime(EActivitiesType::JollySanta, getGameTime() + c.ahead);
        EXPECT_EQ(J::getSecondsLeft(), c.left);
    }
}

TEST_F(JollySantaTest, TicketsAsAGameItemAndNeverBelowZero)
{
    GameItemStore::addCount(GameItem::JollySantaTicket, 4);
    EXPECT_EQ(J::getTickets(), 4);
    // Taking 9 from 4 stops at 0 instead of storing -5.
    J::addTickets(-9);
    EXPECT_EQ(J::getTickets(), 0);
}

// --- the board -----------------------------------------------------------------------------------

TEST_F(JollySantaTest, PlayWithoutTicketsOrWithTheTowerDoneOpensItsPopupAndChargesNothing)
{
    // The fixture's list holds no tickets, so the play button must lead to the popup about missing
    // tickets and leave the board ready for input.
    J* board = open();
    tapNode(board->button(3));
    stepFrames(2);
    eng::Node* notEnough = popup(LayerJollySantaNotEnoughTickets::kNameEntry);
    ASSERT_NE(notEnough, nullptr);
    EXPECT_EQ(J::getTickets(), 0);
    EXPECT_FALSE(board->isBusy());
    touchTap(notEnough->seekByName("close"));
    stepSeconds(0.5);
    EXPECT_EQ(popup(LayerJollySantaNotEnoughTickets::kNameEntry), nullptr);
    // The second half needs a board that reads the new list when it opens, so the first one goes
    // before the list is replaced.
    board->removeFromParent();
    stepFrames(1);

    // A finished tower has four gifts and 30 steps. Three tickets are there to spend, so a charge
    // made before the check for the finished tower would show as 2.
    store("3*1*3*4*4*30*0*0");
    board = open();
    touchTap(board->button(3));
    stepFrames(2);
    EXPECT_NE(popup(LayerJollySantaRestart::kNameEntry), nullptr);
    EXPECT_EQ(J::getTickets(), 3);
    EXPECT_FALSE(board->isRunArmed());
}

TEST_F(JollySantaTest, ATapDuringTheStartDoesNothingAndTheRunArmsAfterIt)
{
    store("2*1*3*0*0*0*0*0");
    J* board = open();
    tapNode(board->button(3));
    // The ticket is taken on the tap itself, long before the run is armed.
    EXPECT_EQ(J::getTickets(), 1);
    stepSeconds(2.0); // busy is cleared at 1 s; the run arms at 4.08 s
    EXPECT_FALSE(board->isBusy());
    // Not being busy is not enough for a jump: between 1 s and 4.08 s the board is free but the
    // run is unarmed, and the jump must be ignored.
    board->jump();
    stepFrames(1);
    EXPECT_FALSE(board->isRising());
    EXPECT_FALSE(board->isRunArmed());
    // 2.0 + 2.2 = 4.2 s since the tap, just past the 4.08 s at which the run arms.
    stepSeconds(2.2);
    EXPECT_TRUE(board->isRunArmed());
    board->jump();
    EXPECT_TRUE(board->isRising());
}

TEST_F(JollySantaTest, LandingOnStepSixCountsGiftOneAndKeepsTheSteps)
{
    // Five steps are already climbed, so the next platform is number 6, the one that carries the
    // first gift.
    store("1*1*3*0*0*5*0*0");
    const int coins = CoinBalance::count();
    J* board = open();
    arm(board);
    eng::Sprite* next = board->platform(6);
    // Stops the platform's own sliding, leaving its position to the test; otherwise it could reach
    // the figure at a moment the test does not control.
    next->stopAllActions();
    next->setPositionX(-200); // not yet in reach
    board->jump();
    // Steps until the figure has risen to landing height. The limit of 30 frames keeps a jump that
    // never gets there from looping forever; the assertion after the loop then reports it.
    for (int i = 0; i < 30 && board->figureRect().midY() < J::kLandingY; ++i)
        stepFrames(1);
    ASSERT_TRUE(board->isRising());
    // Brings the platform under the figure while it is high enough to land, so the very next frame
    // decides the landing.
    next->setPositionX(0);
    stepFrames(1);
    EXPECT_EQ(board->steps(), 6);
    EXPECT_EQ(board->gifts(), 1);
    EXPECT_EQ(J::config(J::kGiftsSlot), 1);
    EXPECT_EQ(J::config(J::kStepsSlot), 6); // written on the landing, not only at the run's end
    EXPECT_EQ(CoinBalance::count(), coins); // coins wait for the run's end
    EXPECT_TRUE(board->isRunArmed());
    stepSeconds(1.7); // the marker moves on 1.58 s after the gift
    EXPECT_FLOAT_EQ(board->marker()->positionY(), J::nodeSalutePosY[1]);
}

TEST_F(JollySantaTest, AMissWithNothingWonEndsTheRunWithoutAPopup)
{
    // Two steps, no gift and no waiting coins: the run has nothing to pay when it ends.
    store("1*1*3*0*0*2*0*0");
    J* board = open();
    arm(board);
    eng::Sprite* next = board->platform(3);
    next->stopAllActions();
    // The figure has not jumped, so a platform arriving at its position counts as a hit from the
    // side and ends the run, where the same position under a risen figure is a landing.
    next->setPositionX(0); // slides into the standing figure
    stepFrames(1);
    EXPECT_FALSE(board->isRunArmed());
    // A miss ends the run but not the tower: the two steps climbed before it remain stored.
    EXPECT_EQ(J::config(J::kStepsSlot), 2);
    // Long enough for the congratulations to have appeared, as they do within 2.2 s when there are
    // coins to pay.
    stepSeconds(3.0);
    EXPECT_FALSE(board->isBusy());
    EXPECT_EQ(popup(LayerJollySantaCongrats::kNameEntry), nullptr);
}

TEST_F(JollySantaTest, AMissWithCoinsPaysThemOnceThroughTheCongratulations)
{
    // The same miss as in the test before, but with 3000 coins waiting from earlier steps.
    store("1*1*3*0*0*2*3000*0");
    const int coins = CoinBalance::count();
    J* board = open();
    arm(board);
    eng::Sprite* next = board->platform(3);
    next->stopAllActions();
    next->setPositionX(0);
    stepSeconds(2.2);
    auto* congrats = dynamic_cast<LayerJollySantaCongrats*>(popup(LayerJollySantaCongrats::kNameEntry));
    ASSERT_NE(congrats, nullptr);
    ASSERT_EQ(congrats->rewards().size(), 1u);
    EXPECT_EQ(congrats->rewards()[0].item, GameItem::Coins);
    EXPECT_EQ(CoinBalance::count(), coins + 3000); // written when the popup decided it
    // The waiting amount is cleared together with the payment, so a later run cannot pay the same
    // 3000 again.
    EXPECT_EQ(J::getPendingCoins(), 0);
    stepSeconds(4.0);
    EXPECT_EQ(popup(LayerJollySantaCongrats::kNameEntry), nullptr);
    EXPECT_EQ(popup(LayerJollySantaCongratsMore::kNameEntry), nullptr);
    // Checked again once the popup has played out and closed, since its coin flight must only show
    // the payment and not add a second one.
    EXPECT_EQ(CoinBalance::count(), coins + 3000);
}

TEST_F(JollySantaTest, AStoredGiftCountOfNineOpensAsFour)
{
    // Gift and step values beyond the tower are cut to its top: 9 gifts become 4 and 40 steps
    // become 30.
    store("1*1*3*9*9*40*0*0");
    J* board = open();
    EXPECT_EQ(board->gifts(), 4);
    EXPECT_EQ(board->steps(), 30);
    // Four gifts put the marker at index 3, whereas one gift puts it at index 1, so the gift count
    // cannot be used as the index without a limit.
    EXPECT_FLOAT_EQ(board->marker()->positionY(), J::nodeSalutePosY[3]);
    // The corrected value is written back to the list, not just applied to the open board.
    EXPECT_EQ(J::config(J::kShownSlot), 4);
    tapNode(board->button(3));
    stepFrames(2);
    EXPECT_NE(popup(LayerJollySantaRestart::kNameEntry), nullptr);
}

// --- the shop --------------------------------------------------------------------------------------

TEST_F(JollySantaTest, ThreeClaimsWithTheBoardClosedPayTheBonusLockAndRestartTheTower)
{
    // One gift, ten steps and 3000 waiting coins: enough progress to show that the bonus restarts
    // the tower and that its coins are paid rather than lost.
    store("5*1*3*1*1*10*3000*0");
    const int wild = GameItemStore::getCount(GameItem::WildCard);
    const int coins = CoinBalance::count();
    buyAndClaim();
    EXPECT_EQ(J::config(J::kSeriesSlot), 2);
    EXPECT_EQ(J::config(J::kBoughtSlot), 1);
    // The pack's tier follows the tower's gifts. One gift gives tier 1 with 20000 coins, while a
    // tower without gifts gives the 15000 seen in the test of the removed popup.
    EXPECT_EQ(CoinBalance::count(), coins + 20000); // the tier 1 pack
    buyAndClaim();
    EXPECT_EQ(J::config(J::kSeriesSlot), 3);
    // Only the third claim's time is kept, as it is the one that closes the series and starts the
    // lock.
    const int claimedAt = buyAndClaim();
    // The bonus clears the series, gifts, steps, coins and bought count, but keeps the five
    // tickets and the guide step.
    EXPECT_EQ(stored(), "5*1*3*0*0*0*0*0");
    EXPECT_EQ(GameItemStore::getCount(GameItem::WildCard), wild + 3 * 2 + 2);
    // 3 * 20000 + 3000 = 63000 coins in all; the waiting coins have to be paid before the list is
    // zeroed.
    EXPECT_EQ(CoinBalance::count(), coins + 3 * 20000 + 3000); // the waiting coins came with the bonus
    EXPECT_EQ(eng::KeyValueStore::shared().getInt(J::kDoorKey, 0), claimedAt + J::kDoorLockSeconds);
    EXPECT_TRUE(OwedPurchases::owed(J::kProduct).empty());
}

TEST_F(JollySantaTest, ThreeClaimsWithTheBoardOpenRunTheBarAndTheBonusOnTheBoard)
{
    store("5*1*3*0*0*4*0*0");
    const int wild = GameItemStore::getCount(GameItem::WildCard);
    J* board = open();
    buyAndClaim();
    // With the board open, each claim also moves the purchase bar on it: one level per pack, until
    // the third runs the bonus.
    EXPECT_EQ(board->purchaseLevel(), 1);
    buyAndClaim();
    EXPECT_EQ(board->purchaseLevel(), 2);
    buyAndClaim();
    // The list and the wild cards are already final here, before the bonus popup is checked. What
    // follows on the board only shows a result that has been stored.
    EXPECT_EQ(J::config(J::kSeriesSlot), 1);
    EXPECT_EQ(GameItemStore::getCount(GameItem::WildCard), wild + 3 * 2 + 2);
    // The bonus popup comes after the bar has filled, so it is looked for a second later.
    stepSeconds(1.0);
    auto* bonus = dynamic_cast<LayerJollySantaCongrats*>(popup(LayerJollySantaCongrats::kNameEntry));
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(bonus->isBonus());
    stepSeconds(4.0);
    EXPECT_EQ(popup(LayerJollySantaCongrats::kNameEntry), nullptr);
    // After the bonus popup closes, the lock panel takes the place of the buy button, and the
    // board shows the restarted tower with an empty bar.
    EXPECT_TRUE(board->isLockShown());
    EXPECT_TRUE(board->lockPanel()->isVisible());
    EXPECT_FALSE(board->button(2)->isVisible());
    EXPECT_EQ(board->steps(), 0);
    EXPECT_EQ(board->purchaseLevel(), 0);
    EXPECT_EQ(J::getTickets(), 5);
    EXPECT_EQ(GameItemStore::getCount(GameItem::WildCard), wild + 3 * 2 + 2); // the bonus flew, paid once
}

TEST_F(JollySantaTest, APackPopupRemovedBeforeItsClaimPaysOnce)
{
    const int coins = CoinBalance::count();
    LayerStoreCoins::changeItemBought(J::kProduct, true);
    SceneBase::dispatchBoughtItems(scene());
    ASSERT_NE(packPopup(), nullptr);
    // Showing the popup pays nothing. The pack is owed until it is claimed or the popup goes away.
    EXPECT_EQ(CoinBalance::count(), coins); // owed until the claim
    // Removing the popup without a tap settles the pack: it is paid and counted in the series as a
    // claim would be, so a purchase is not lost with its popup.
    packPopup()->removeFromParent();
    stepFrames(2);
    EXPECT_EQ(CoinBalance::count(), coins + 15000);
    EXPECT_EQ(J::config(J::kSeriesSlot), 2);
    // Another dispatch and a fresh popup must find nothing left to pay. That popup holds no pack,
    // so its claim button changes neither the coins nor the series.
    SceneBase::dispatchBoughtItems(scene());
    auto* late = LayerJollySantaShopComplete::create();
    scene()->addChild(late);
    EXPECT_FALSE(late->holdsPack());
    tapNode(late->claimButton());
    stepSeconds(2.3);
    EXPECT_EQ(CoinBalance::count(), coins + 15000);
    EXPECT_EQ(J::config(J::kSeriesSlot), 2);
}

TEST_F(JollySantaTest, APackLeftByAStoppedAppIsPaidAndCountedByThePoll)
{
    // Puts a pack on the owed list with no popup on the scene, the state left when the app stops
    // before the claim. It is a tier 2 pack, worth 35000 coins.
    OwedPurchases::record(J::kProduct, J::shopPack(2), 2, OwedPurchases::Unclaimed::ShownAgain);
    const int coins = CoinBalance::count();
    // The poll pays such a pack directly, without a claim tap, and counts it in the series just as
    // a claim does.
    SceneBase::dispatchBoughtItems(scene());
    EXPECT_EQ(CoinBalance::count(), coins + 35000);
    EXPECT_EQ(J::config(J::kSeriesSlot), 2);
    EXPECT_TRUE(OwedPurchases::owed(J::kProduct).empty());
    // The first dispatch removed the pack from the owed list, so a second one must leave the
    // balance alone.
    SceneBase::dispatchBoughtItems(scene());
    EXPECT_EQ(CoinBalance::count(), coins + 35000);
}

TEST_F(JollySantaTest, ShopPacksHoldTheirTierPlusThreeItemsCoinsFirst)
{
    for (int tier = 0; tier < J::kTiers; ++tier)
    {
        SCOPED_TRACE(tier);
        const std::vector<Item> pack = J::shopPack(tier);
        // Tier 0 holds three items and tier 2 holds five.
        ASSERT_EQ(int(pack.size()), tier + 3);
        EXPECT_EQ(pack[0].item, GameItem::Coins);
    }
    // A tier past the end is treated as tier 4, so a gift count that is too high still yields a
    // pack.
    EXPECT_EQ(J::shopPack(9).size(), J::shopPack(4).size());
}

// --- satellites ------------------------------------------------------------------------------------

TEST_F(JollySantaTest, TheIconBadgeCountsRunsAndItsTapOpensTheBoardOnce)
{
    store("3*1*3*0*0*0*0*0");
    auto* icon = NodeJollySantaIcon::create();
    scene()->addChild(icon);
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(icon->badgeText()->text(), "3");
    tapNode(icon->seekByName("Button"));
    // The second tap must not stack another board on top of the first.
    tapNode(icon->seekByName("Button"));
    stepFrames(2);
    // Children are counted by name because a lookup by name would find one board and hide a
    // second.
    int boards = 0;
    for (const auto& child : scene()->children())
        boards += child->name() == boardName() ? 1 : 0;
    EXPECT_EQ(boards, 1);
    // With no runs left the badge goes, but the icon stays as long as the event runs; only the end
    // time moved into the past hides the icon itself.
    J::addTickets(-3);
    icon->updateView();
    EXPECT_FALSE(icon->badge()->isVisible());
    EventScheduler::setEventEndTime(EActivitiesType::JollySanta, getGameTime() - 1);
    icon->updateView();
    EXPECT_FALSE(icon->isVisible());
}

TEST_F(JollySantaTest, TheRewardRowBanksTheLevelsTickets)
{
    store("1*1*3*0*0*0*0*0");
    NodeJollySantaTicket::count = 3;
    auto* row = LayerJollySantaReward::create();
    scene()->addChild(row);
    // The tickets are banked as soon as the row joins the scene, 1 + 3 = 4, before any time is
    // stepped. The texts below catch up during the next two seconds.
    EXPECT_EQ(J::getTickets(), 4);
    stepSeconds(2.0);
    EXPECT_EQ(row->progressText()->text(), "1/1");
    EXPECT_EQ(row->runsText()->text(), "4");
}

TEST_F(JollySantaTest, TheGuidePausesTheFirstRunAndItsTapJumps)
{
    // On a 1280-wide screen the first platform reaches the figure after the guide's 160 ticks.
    const int screen = UiTheme::screenSize;
    UiTheme::screenSize = UiTheme::kLayoutWidth;
    store("1*1*1*0*0*0*0*0");
    // The overlay has to be on the scene before the board opens, because opening already moves the
    // guide from step 1 to step 2.
    TutorialGuideLayer* overlay = TutorialGuideLayer::create();
    scene()->addChild(overlay, 5, "overlay");
    J* board = open();
    EXPECT_EQ(J::getGuideStep(), 2); // the play button's step
    overlay->removeGuide();
    arm(board);
    // 160 ticks take 160 * 0.009 = 1.44 s. Stepping 1.4 s is enough because arm() has already run
    // about 0.12 s past the start.
    stepSeconds(1.4); // 160 ticks of 0.009 s at guide step 2
    EXPECT_EQ(J::getGuideStep(), 3);
    EXPECT_TRUE(board->platform(1)->isPaused());
    // The board must not be busy while the guide holds the platform, or the tap it asks for would
    // be ignored.
    EXPECT_FALSE(board->isBusy());
    ASSERT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->tapCatcher()->tag(), 17);
    // The tap goes to the overlay, which passes it on: the figure jumps and the paused platform
    // moves again.
    touchTap(overlay->tapCatcher());
    EXPECT_TRUE(board->isRising());
    EXPECT_FALSE(board->platform(1)->isPaused());
    UiTheme::screenSize = screen;
}

TEST_F(JollySantaTest, TheFourthGiftEndsTheTowerThenItsPopupsAndTheRestartGiveAFreshOne)
{
    // One step below the top with three gifts won, so a single landing on platform 30 brings the
    // fourth gift.
    store("4*1*3*3*3*29*0*0");
    J* board = open();
    arm(board);
    eng::Sprite* top = board->platform(30);
    top->stopAllActions();
    top->setPositionX(-200);
    board->jump();
    for (int i = 0; i < 30 && board->figureRect().midY() < J::kLandingY; ++i)
        stepFrames(1);
    top->setPositionX(0);
    stepFrames(1);
    EXPECT_EQ(board->gifts(), 4);
    EXPECT_EQ(J::config(J::kStepsSlot), 30);
    // Reaching the top ends the run by itself, without a miss.
    EXPECT_FALSE(board->isRunArmed());
    stepSeconds(2.2);
    auto* congrats = dynamic_cast<LayerJollySantaCongrats*>(popup(LayerJollySantaCongrats::kNameEntry));
    ASSERT_NE(congrats, nullptr);
    ASSERT_EQ(congrats->rewards().size(), 1u); // no coins: one random item 0..5
    EXPECT_LE(int(congrats->rewards()[0].item), 5);
    // The congratulations close on their own, and the popup for the new gift follows them.
    stepSeconds(3.5);
    auto* more = dynamic_cast<LayerJollySantaCongratsMore*>(popup(LayerJollySantaCongratsMore::kNameEntry));
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->shownGift(), 4);
    tapNode(more->seekByName("ok"));
    stepSeconds(4.0);
    // The shown value catches up with the gift count only after the gift popup has been confirmed
    // and the marker has moved.
    EXPECT_EQ(J::config(J::kShownSlot), 4);
    tapNode(board->button(3));
    stepFrames(2);
    auto* restart = dynamic_cast<LayerJollySantaRestart*>(popup(LayerJollySantaRestart::kNameEntry));
    ASSERT_NE(restart, nullptr);
    // Four tickets less the one paid for the run leave three; the tap that opens the restart popup
    // takes none.
    EXPECT_EQ(J::getTickets(), 3); // the restart popup charges nothing
    tapNode(restart->seekByName("yes"));
    stepSeconds(1.0);
    // Restarting clears gifts and steps but keeps the tickets, unlike reset(), which sets them to
    // 2.
    EXPECT_EQ(stored(), "3*1*3*0*0*0*0*0");
    EXPECT_EQ(board->steps(), 0);
    EXPECT_EQ(board->gifts(), 0);
}

TEST_F(JollySantaTest, ALockEndingWhileTheBoardIsOpenBringsTheBuyButtonBack)
{
    // The lock still has three seconds to go, so it is shown when the board opens and runs out
    // during the five seconds stepped below.
    eng::KeyValueStore::shared().setInt(J::kDoorKey, getGameTime() + 3);
    J* board = open();
    EXPECT_TRUE(board->isLockShown());
    EXPECT_FALSE(board->button(2)->isVisible());
    stepSeconds(5.0);
    EXPECT_FALSE(board->isLockShown());
    EXPECT_TRUE(board->button(2)->isVisible());
    // The default of -1 proves that the key was written as 0 when the lock ended, and is not
    // simply absent.
    EXPECT_EQ(eng::KeyValueStore::shared().getInt(J::kDoorKey, -1), 0);
}

TEST_F(JollySantaTest, ABonusClaimedDuringARunWritesNothingOfThatRunIntoTheFreshTower)
{
    // Series position 3, one gift and four steps.
    store("5*3*3*1*1*4*0*0"); // the next claim is the third of the series
    J* board = open();
    arm(board);
    LayerStoreCoins::changeItemBought(J::kProduct, true);
    SceneBase::dispatchBoughtItems(scene());
    ASSERT_NE(packPopup(), nullptr);
    tapNode(packPopup()->claimButton());
    // The claim ends the running climb at once, before any animation, so nothing can land or miss
    // while the tower is being replaced.
    EXPECT_FALSE(board->isRunArmed());
    eng::Sprite* next = board->platform(5);
    next->setPositionX(0); // would have hit the standing figure
    stepSeconds(7.5);      // the bar, the bonus popup, the lock and the board's reload
    // Steps and gifts stay at zero, so the interrupted run has not written its four steps back.
    // The ticket it cost stays spent: 5 becomes 4.
    EXPECT_EQ(stored(), "4*1*3*0*0*0*0*0");
    EXPECT_EQ(board->steps(), 0);
    EXPECT_FALSE(board->isBusy());
}

} // namespace
