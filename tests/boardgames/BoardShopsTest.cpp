// The board events' shops on the headless stage over the real store: the dream dash sale, the
// journey's two shops with their purchase and dice-bonus popups, and the monopoly dice shop and
// help; each purchase paid once by the purchase poll, bonus dice paid at their popup (or when it
// goes without its OK, or when the board next opens), and packs outside the tables paying nothing.

#include "src/boardgames/DreamDashLayer.h"
#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerAsiaJourneyShopCompleteDice.h"
#include "src/boardgames/LayerAsiaJourneyShopExtraCoins.h"
#include "src/boardgames/LayerAsiaJourneyShopExtraCoinsComplete.h"
#include "src/boardgames/LayerAsiaJourneyShopSuperDice.h"
#include "src/boardgames/LayerAsiaJourneyShopSuperDiceComplete.h"
#include "src/boardgames/LayerDreamDashSale.h"
#include "src/boardgames/LayerDreamDashSaleComplete.h"
#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/boardgames/LayerMonopolyHelp.h"
#include "src/boardgames/LayerMonopolyWonderlandGarden.h"
#include "src/boardgames/LayerMonopolyWonderlandGardenComplete.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/OwedPurchases.h"
#include "src/core/SceneBase.h"
#include "src/core/StringTable.h"
#include "tests/common/GameTest.h"

#include "engine/base/Clock.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace
{

using J = LayerAsiaJourneyEvent;

// Drives the board events' shops from tap to payout. A shop's buttons are checked by the message
// codes they send. A purchase is simulated apart from that, by marking a product as bought and
// running one dispatch on the scene, which pays the pack and puts up its purchase popup as a child
// of the scene. The tests then press that popup's OK or remove it and compare dice, items and
// notifications with values read beforehand. Dice, timers and owed purchases are reached through
// static calls rather than through a popup, so the fixture resets event state around each test.
class BoardShopsTest : public testing_support::GameTest
{
protected:
    // The base fixture comes first, since the calls after it need its store and clock. Both events
    // are given 300000 seconds to run, so neither ends during a test, even one that advances the
    // clock by minutes. bFirstBuy is static and would otherwise carry over from an earlier test.
    void SetUp() override
    {
        GameTest::SetUp();
        EventScheduler::unloadEventConfigs();
        J::unloadConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::AsiaJourney, getGameTime() + 300000);
        EventScheduler::setEventEndTime(EActivitiesType::Monopoly, getGameTime() + 300000);
        J::reset();
        J::setGuideStep(6);
        DreamDashLayer::bFirstBuy = false;
    }
    void TearDown() override
    {
        // The observers made by counter() are registered under this fixture's address, so they
        // have to go before the fixture does; a later post would otherwise still reach them.
        eng::Notifications::instance().removeAllObservers(this);
        J::unloadConfigs();
        EventScheduler::unloadEventConfigs();
        DreamDashLayer::bFirstBuy = false;
        GameTest::TearDown();
    }
    // Does in one call what a confirmed purchase and the next poll do. The dispatch is
    // synchronous, so the pack is paid and its popup is on the scene when this returns, with no
    // frames stepped. Calling changeItemBought() once more beforehand leaves two purchases
    // pending.
    void buy(int product)
    {
        LayerStoreCoins::changeItemBought(product, true);
        SceneBase::dispatchBoughtItems(scene());
    }
    /// How often `name` is posted from now on.
    std::shared_ptr<int> counter(std::string_view name)
    {
        // The count is shared between the observer and the test, so it stays valid whichever of
        // them lets go first.
        auto n = std::make_shared<int>(0);
        eng::Notifications::instance().addObserver(this, name, [n] { ++*n; });
        return n;
    }
    template <class T> T* child(std::string_view name) const { return scene()->childAs<T>(name); }
    template <class T> T* add(T* popup, std::string_view name)
    {
        // This expectation records a failure but does not stop the test, so a null popup would
        // still be passed on to addChild().
        EXPECT_NE(popup, nullptr);
        scene()->addChild(popup, 0, name);
        return popup;
    }
    /// A player's tap on a popup's button, once the popup has opened.
    void press(eng::Node* button)
    {
        stepSeconds(0.6);
        touchTap(button);
    }
    static int count(GameItem item) { return GameItemStore::getCount(item); }
};

// Tags 0 to 2 are the packs and send codes 70 to 72 in that order. clearSent() comes just before
// the taps so that the exact comparison sees only their messages.
TEST_F(BoardShopsTest, TheDreamDashSaleShowsItsPricesAndSendsItsCodes)
{
    auto* sale = add(LayerDreamDashSale::create(), LayerDreamDashSale::kNodeName);
    EXPECT_EQ(sale->priceLabel(1)->text(), "$ 7.99");
    EXPECT_EQ(sale->formerPriceLabel(2)->text(), "$ 37.99");
    clearSent();
    for (int tag = 0; tag < 3; ++tag)
        press(sale->button(tag));
    EXPECT_EQ(sentMessages(), (std::vector<int>{70, 71, 72}));
    press(sale->button(LayerDreamDashSale::kTagClose));
    stepSeconds(0.5);
    EXPECT_EQ(child<LayerDreamDashSale>(LayerDreamDashSale::kNodeName), nullptr);
}

// Product 21 is pack 1: 12 dice, 9 start boosters and 9 wild cards, granted by the dispatch
// itself. Closing the popup grants nothing more; it posts the dice notice and, for the first
// purchase of the day, the gift notice. Two purchases therefore give 24 dice but a single gift.
TEST_F(BoardShopsTest, ADreamDashPackIsPaidByThePollAndItsCloseArmsTheGiftOnceADay)
{
    const auto diceNotices = counter(DreamDashLayer::kDiceNotification);
    const auto gifts = counter(DreamDashLayer::kFirstGiftNotification);
    const int dice = DreamDashLayer::getDiceCount();
    const int wild = count(GameItem::WildCard);
    const int booster = count(GameItem::StartBooster1);
    buy(21);
    EXPECT_EQ(DreamDashLayer::getDiceCount(), dice + 12);
    EXPECT_EQ(count(GameItem::StartBooster1), booster + 9);
    EXPECT_EQ(count(GameItem::WildCard), wild + 9);
    // The popup is searched for by type among the scene's children. The assertion after the loop
    // has to stop the test, because the lines below dereference the result.
    LayerDreamDashSaleComplete* done = nullptr;
    for (const auto& c : scene()->children())
        if (auto* popup = dynamic_cast<LayerDreamDashSaleComplete*>(c.get()))
            done = popup;
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->pack(), 1);
    EXPECT_TRUE(done->cell(1)->isVisible() && done->cell(4)->isVisible() && done->cell(5)->isVisible());
    EXPECT_FALSE(done->cell(2)->isVisible());
    // The purchase may already have posted dice notices, so the popup's own notice is measured
    // from here and not from zero.
    const int noticesBefore = *diceNotices;
    press(done->okButton());
    EXPECT_EQ(*diceNotices, noticesBefore); // the board's label changes once the popup has closed
    stepSeconds(0.5);
    EXPECT_EQ(*diceNotices, noticesBefore + 1);
    EXPECT_EQ(*gifts, 1);
    EXPECT_TRUE(DreamDashLayer::bFirstBuy); // kept for a board that opens later

    // A second purchase closed a minute later posts no second gift.
    eng::Clock::advance(60);
    buy(21);
    // The first popup has closed by now, so its pointer must not be used again; clearing it makes
    // the assertion below prove that a new popup was found.
    done = nullptr;
    for (const auto& c : scene()->children())
        if (auto* popup = dynamic_cast<LayerDreamDashSaleComplete*>(c.get()))
            done = popup;
    ASSERT_NE(done, nullptr);
    press(done->okButton());
    stepSeconds(0.5);
    EXPECT_EQ(*gifts, 1);
    EXPECT_EQ(DreamDashLayer::getDiceCount(), dice + 24);
}

// In both shops tags 1 to 3 are the packs, and in the super dice shop tag 0 is the close button.
// The super dice packs send 93 to 95 and the extra coins packs 90 to 92, so the expected list
// starts with the higher codes because that shop is tapped first.
TEST_F(BoardShopsTest, TheJourneyShopsSendTheirPacksCodes)
{
    clearSent();
    auto* super = add(LayerAsiaJourneyShopSuperDice::create(), "LayerAsiaJourneyShopSuperDice");
    for (int tag = 1; tag <= 3; ++tag)
        press(super->button(tag));
    press(super->button(0));
    stepSeconds(0.5);
    EXPECT_EQ(child<eng::Node>("LayerAsiaJourneyShopSuperDice"), nullptr);
    auto* extra = add(LayerAsiaJourneyShopExtraCoins::create(), getTableString(J::kExtraShopEntry));
    for (int tag = 1; tag <= 3; ++tag)
        press(extra->button(tag));
    EXPECT_EQ(sentMessages(), (std::vector<int>{93, 94, 95, 90, 91, 92}));
}

// Product 41 carries code 91. The poll pays 9 dice, 4 wild cards and 4 boosters and starts the
// 1800 second extra coins time; 5 bonus dice wait for the dice popup that follows the OK. The
// total goes from dice + 9 to dice + 14, with two dice notifications over the whole path.
TEST_F(BoardShopsTest, AnExtraCoinsPackPaysAtThePollAndItsBonusDiceAtTheDicePopup)
{
    const auto diceChanged = counter("aisa_dice_changed");
    add(LayerAsiaJourneyShopExtraCoins::create(), getTableString(J::kExtraShopEntry));
    const int dice = J::getDice();
    const int wild = count(GameItem::WildCard);
    const int booster = count(GameItem::StartBooster1);
    buy(41);
    EXPECT_EQ(J::getDice(), dice + 9);
    EXPECT_EQ(count(GameItem::WildCard), wild + 4);
    EXPECT_EQ(count(GameItem::StartBooster1), booster + 4);
    EXPECT_EQ(J::getExtraCoinsSecondsLeft(), 1800);
    EXPECT_EQ(child<eng::Node>(getTableString(J::kExtraShopEntry)), nullptr); // the shop closes
    auto* done = child<LayerAsiaJourneyShopExtraCoinsComplete>(LayerAsiaJourneyShopExtraCoinsComplete::kNodeName);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->shownCode(), 91);
    // The popup holds the bonus until its OK, which is why the dice read 9 and not 14 up to this
    // point.
    EXPECT_TRUE(done->holdsBonus());
    EXPECT_FALSE(done->slot(0)->children().empty());
    EXPECT_TRUE(done->slot(3)->children().empty());

    press(done->okButton());
    stepSeconds(0.5);
    ASSERT_NE(child<LayerAsiaJourneyShopCompleteDice>(LayerAsiaJourneyShopCompleteDice::kNodeName), nullptr);
    EXPECT_EQ(J::getDice(), dice + 14);
    EXPECT_EQ(*diceChanged, 2);
    // Nothing is owed any more: a board opened now pays nothing.
    auto* board = J::create();
    scene()->addChild(board, 0, getTableString(J::kNameEntry));
    EXPECT_EQ(J::getDice(), dice + 14);
}

// Product 40 pays 5 dice at the poll and owes 5 more. Removing the popup must release the owed
// dice just as its OK would, and a further poll and a newly opened board must then find nothing
// left to pay, so the total stays at dice + 10.
TEST_F(BoardShopsTest, APurchasePopupRemovedBeforeItsOkPaysTheBonusDiceOnce)
{
    const int dice = J::getDice();
    buy(40);
    auto* done = child<LayerAsiaJourneyShopExtraCoinsComplete>(LayerAsiaJourneyShopExtraCoinsComplete::kNodeName);
    ASSERT_NE(done, nullptr);
    done->removeFromParent();
    stepFrames(2);
    EXPECT_EQ(J::getDice(), dice + 5 + 5);
    SceneBase::dispatchBoughtItems(scene());
    auto* board = J::create();
    scene()->addChild(board, 0, getTableString(J::kNameEntry));
    EXPECT_EQ(J::getDice(), dice + 10);
}

TEST_F(BoardShopsTest, BonusDiceOwedWhenTheAppEndedArePaidWhenTheBoardOpens)
{
    // What the poll's batch leaves when the app ends before the purchase popup's OK.
    OwedPurchases::record(44, {{GameItem::AsiaJourneyDice, 5}}, 94, OwedPurchases::Unclaimed::ShownAgain);
    const int dice = J::getDice();
    // The poll leaves this owed entry alone; the 5 dice arrive only when the board is added below,
    // which also clears the entry for product 44.
    SceneBase::dispatchBoughtItems(scene());
    EXPECT_EQ(J::getDice(), dice);
    auto* board = J::create();
    scene()->addChild(board, 0, getTableString(J::kNameEntry));
    EXPECT_EQ(J::getDice(), dice + 5);
    EXPECT_TRUE(OwedPurchases::owed(44).empty());
}

// A purchase adds its time to what is left and does not restart the timer: the mode starts at 1800
// seconds, 600 pass, 1200 remain, and the pack's 1800 make 3000. A restart would read 1800.
TEST_F(BoardShopsTest, SuperDiceExtendARunningModeAndTheThirdPackShowsAndPaysEightBoosters)
{
    J::extendSuperDiceMode();
    eng::Clock::advance(600); // 20 minutes left
    ASSERT_EQ(J::getSuperSecondsLeft(), 1200);
    const int booster = count(GameItem::StartBooster1);
    buy(45);
    EXPECT_EQ(J::getSuperSecondsLeft(), 3000);
    EXPECT_EQ(count(GameItem::StartBooster1), booster + 8);
    auto* done = child<LayerAsiaJourneyShopSuperDiceComplete>(LayerAsiaJourneyShopSuperDiceComplete::kNodeName);
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->slot(0)->children().empty()); // tag 3 fills slots 3..6
    for (int i = 3; i <= 6; ++i)
        EXPECT_FALSE(done->slot(i)->children().empty()) << i;
}

TEST_F(BoardShopsTest, AJourneyPurchasePopupForAnotherCodeShowsAndPaysNothing)
{
    const int dice = J::getDice();
    // The popup takes its code from this static, so it has to be set before create(). A code
    // belonging to the other journey shop is turned into 0, which shows no pack and holds no
    // bonus.
    LayerAsiaJourneyShopSuperDiceComplete::buyIndex = 91; // an extra-coins code
    auto* done = add(LayerAsiaJourneyShopSuperDiceComplete::create(), LayerAsiaJourneyShopSuperDiceComplete::kNodeName);
    EXPECT_EQ(done->shownCode(), 0);
    EXPECT_FALSE(done->holdsBonus());
    press(done->okButton());
    stepSeconds(0.5);
    EXPECT_EQ(J::getDice(), dice);
    // The journey shops' codes end at 95, so 96 is the first number past them and must give an
    // empty list.
    EXPECT_TRUE(AsiaJourneyPackComplete::packItems(96).empty());
}

TEST_F(BoardShopsTest, TheMonopolyShopSendsItsCodesAndTheHelpCloses)
{
    auto* shop = add(LayerMonopolyWonderlandGarden::create(), getTableString(5192));
    clearSent();
    for (int tag = 1; tag <= 3; ++tag)
        press(shop->button(tag));
    EXPECT_EQ(sentMessages(), (std::vector<int>{139, 140, 141}));
    auto* help = add(LayerMonopolyHelp::create(), getTableString(5188));
    // The help was added after the shop and is closed first. The next press() steps 0.6 seconds
    // before its tap, which gives the help time to leave before the shop's close button is
    // touched.
    press(help->closeButton());
    press(shop->button(0));
    stepSeconds(0.5);
    EXPECT_EQ(scene()->childByName(getTableString(5188)), nullptr);
    EXPECT_EQ(scene()->childByName(getTableString(5192)), nullptr);
}

TEST_F(BoardShopsTest, AMonopolyPackIsPaidByThePollEvenWhenItsPopupClosesAtOnce)
{
    const int dice = LayerMonopolyEvent::getDiceCount();
    // The order matters: the checks below read these counts by position, 0 for wild cards, 1 for
    // the five-card item and 2 for the booster.
    const std::vector<int> before = {count(GameItem::WildCard), count(GameItem::AddFiveCards),
                                     count(GameItem::StartBooster4)};
    buy(91);
    auto* done = child<LayerMonopolyWonderlandGardenComplete>(LayerMonopolyWonderlandGardenComplete::kNodeName);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->shownPack(), 2);
    EXPECT_EQ(done->diceLabel()->text(), "X15");
    // Removed without an OK and without a single frame stepped. The payout still has to be there,
    // since it was made by the dispatch and does not depend on the popup.
    done->removeFromParent();
    EXPECT_EQ(LayerMonopolyEvent::getDiceCount(), dice + 15);
    EXPECT_EQ(count(GameItem::WildCard), before[0] + 10);
    EXPECT_EQ(count(GameItem::AddFiveCards), before[1] + 10);
    EXPECT_EQ(count(GameItem::StartBooster4), before[2] + 10);

    // Two pending purchases of pack 1 come one per poll, each with its own popup.
    LayerStoreCoins::changeItemBought(89, true);
    // This marks the product a second time and polls once. Only one of the two purchases is paid,
    // 5 dice, and the next dispatch pays the other, for 15 + 10 in all.
    buy(89);
    EXPECT_EQ(LayerMonopolyEvent::getDiceCount(), dice + 15 + 5);
    SceneBase::dispatchBoughtItems(scene());
    EXPECT_EQ(LayerMonopolyEvent::getDiceCount(), dice + 15 + 10);
    int popups = 0;
    // Both popups may answer to the same name, so they are counted by type; a lookup by name could
    // not tell one from two.
    for (const auto& c : scene()->children())
        popups += dynamic_cast<LayerMonopolyWonderlandGardenComplete*>(c.get()) ? 1 : 0;
    EXPECT_EQ(popups, 2);
}

// Product 91 shows as pack 2, so pack 3 is the next number up. The popup reports it as -1, and
// granting it directly leaves the dice unchanged as well, so the limit holds in the payout and not
// just in the display.
TEST_F(BoardShopsTest, AMonopolyPopupForPackThreeShowsAndPaysNothing)
{
    const int dice = LayerMonopolyEvent::getDiceCount();
    LayerMonopolyWonderlandGardenComplete::buyIndex = 3;
    auto* done = add(LayerMonopolyWonderlandGardenComplete::create(), LayerMonopolyWonderlandGardenComplete::kNodeName);
    EXPECT_EQ(done->shownPack(), -1);
    LayerMonopolyEvent::grantShopPack(3);
    EXPECT_EQ(LayerMonopolyEvent::getDiceCount(), dice);
}

} // namespace
