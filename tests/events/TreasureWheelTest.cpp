// The treasure wheel sale: the run's keys, the steered right-slot draw (bounded when no slot
// qualifies), spins bought through the Java side's report and the one-second poll, the prize
// granted with its spin in one batch, the claim's elite flight, the close confirmation, and the
// map icon and start check.

#include "src/events/LayerTreasureWheelSale.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/events/LayerSaleTreasureWheelComplete.h"
#include "src/events/LayerTreasureWheelCloseConfirm.h"
#include "src/events/LayerTreasureWheelConfirm.h"
#include "src/events/NodeTreasureWheelIcon.h"
#include "tests/events/SaleTestSupport.h"

#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace
{

using Wheel = LayerTreasureWheelSale;

// Covers the wheel's static model first, then its layer with purchases arriving through the base
// scene's poll, and last the map icon. A bought spin goes through buy(), spinToPrize() and claim()
// in that order: the prize is granted as its popup opens, and the right slot turns elite once the
// claim's flight is over.
class TreasureWheelTest : public testing_support::SaleTest
{
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        // The two reward indexes are static and outlive a test, so they are cleared before the
        // reset starts a fresh run.
        Wheel::rewardIndexLeft = Wheel::rewardIndexRight = 0;
        Wheel::reset();
    }

    Wheel* openSale(eng::Node* host)
    {
        Wheel* sale = Wheel::create();
        EXPECT_NE(sale, nullptr);
        // The host finds the sale by this name, as do the close and icon tests. One frame is
        // stepped so that the layer has been updated before it is tapped.
        if (sale)
            host->addChild(sale, 0, getTableString(Wheel::kNameEntry));
        stepFrames(1);
        return sale;
    }
    // Gives null while no prize is open, which the tests use to show that a refused spin or a
    // finished claim leaves no popup.
    static LayerSaleTreasureWheelComplete* rewardPopup(eng::Node* host)
    {
        return host->childAs<LayerSaleTreasureWheelComplete>(LayerSaleTreasureWheelComplete::kName);
    }
    /// Taps spin and steps until the prize popup is open (the left wheel stops 4.4 s in, 1 s more).
    LayerSaleTreasureWheelComplete* spinToPrize(Wheel* sale)
    {
        tapNode(sale->button(Wheel::kSpinTag));
        // The popup is due 5.4 s after the tap, so 5.5 s is just enough; a longer spin needs a
        // longer step here.
        stepSeconds(5.5);
        return rewardPopup(sale->parent());
    }
    /// Claims the open prize and steps past the elite flight.
    void claim(LayerSaleTreasureWheelComplete* popup)
    {
        // A missing popup stops here, before the tap would use the null pointer.
        ASSERT_NE(popup, nullptr);
        tapNode(popup->seekByName(getTableString(6108)));
        stepSeconds(4.5);
    }
    static std::string elite() { return store().getString(Wheel::kEliteKey); }
    static int boosters() { return GameItemStore::getCount(GameItem::AddFiveCards); }
};

// --- model ------------------------------------------------------------------------------------

TEST_F(TreasureWheelTest, ResetWritesTheEndTimeAndClearsTheRunInItsOrder)
{
    // Every key gets a value that differs from a fresh run's, so a key the reset skipped would
    // show.
    store().setInt(Wheel::kBoughtKey, 3);
    store().setInt(Wheel::kBoughtTimesKey, 5);
    store().setString(Wheel::kEliteKey, "0*1*1*0*0*0*0*0");
    store().setInt(Wheel::kCanShowKey, 1);
    Wheel::reset();
    EXPECT_EQ(Wheel::getSecondsLeft(), 86400);
    // The default of -1 tells a zero that was written from a key that is missing.
    EXPECT_EQ(store().getInt(Wheel::kBoughtKey, -1), 0);
    EXPECT_EQ(store().getInt(Wheel::kBoughtTimesKey, -1), 0);
    EXPECT_EQ(elite(), "");
    // An empty list still counts one elite slot, because slot 0 is elite whatever is stored.
    EXPECT_EQ(Wheel::countEliteSlots(), 1);
    EXPECT_EQ(store().getInt(Wheel::kCanShowKey), 1) << "the start popup shows once per installation";
}

// A list may be short, hold text that is not a number, or carry a zero for slot 0. "0*1" counts
// two slots, slot 0 by rule and slot 1 by its value, and "5" counts slot 0 once.
TEST_F(TreasureWheelTest, EliteListReadsSlotZeroAlwaysAndToleratesDamage)
{
    struct Case
    {
        const char* stored;
        int count; // elite slots
    };
    // stored list | elite count
    for (const Case& c : std::vector<Case>{{"", 1}, {"0*1", 2}, {"x*1*junk*2", 3}, {"1*1*1*1*1*1*1*1", 8}, {"5", 1}})
    {
        SCOPED_TRACE(c.stored);
        store().setString(Wheel::kEliteKey, c.stored);
        EXPECT_EQ(Wheel::countEliteSlots(), c.count);
        EXPECT_TRUE(Wheel::isEliteSlot(0));
    }
    store().setString(Wheel::kEliteKey, "0*1");
    // Marking a slot writes the whole list of eight: "0*1" is filled up with zeros and slot 4 set.
    // Slot 0 keeps its stored 0, as its elite state does not come from the text.
    Wheel::markEliteSlot(4);
    EXPECT_EQ(elite(), "0*1*0*0*1*0*0*0");
    // Indexes outside the eight slots still yield a defined prize: 22000 coins for 9 on the left
    // and 12 boosters for -1 on the right.
    Wheel::rewardIndexLeft = 9;
    Wheel::rewardIndexRight = -1;
    EXPECT_EQ(Wheel::getRewardCoins(), 22000);
    EXPECT_EQ(Wheel::getRewardBoosterCount(), 12);
}

TEST_F(TreasureWheelTest, TheDrawAvoidsEliteSlotsEarlyLandsOnOneFourthAndNeverHangs)
{
    // Slots 0, 1 and 3 are elite here, so the first three spins have five slots to choose from and
    // the fourth has three.
    store().setString(Wheel::kEliteKey, "0*1*0*1*0*0*0*0");
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        eng::random::seed(seed);
        for (int b = 1; b <= 3; ++b)
            EXPECT_FALSE(Wheel::isEliteSlot(Wheel::chooseRightSlot(b))) << "spin " << b << " seed " << seed;
        EXPECT_TRUE(Wheel::isEliteSlot(Wheel::chooseRightSlot(4))) << seed;
    }
    // Every slot elite: the early spins take one plain draw instead of looping for ever.
    store().setString(Wheel::kEliteKey, "1*1*1*1*1*1*1*1");
    // With no plain slot left the early-spin rule cannot be met, so all that is checked is that
    // the slot lies on the wheel.
    const int slot = Wheel::chooseRightSlot(1);
    EXPECT_GE(slot, 0);
    EXPECT_LT(slot, 8);
}

TEST_F(TreasureWheelTest, TheStartPopupIsOfferedOncePerInstallationInsideTheWindow)
{
    EXPECT_TRUE(Wheel::shouldShowPopup());
    Wheel::markPopupShown();
    EXPECT_FALSE(Wheel::shouldShowPopup());
    // A new run does not bring the popup back, since the reset leaves the shown mark in place.
    Wheel::reset();
    EXPECT_FALSE(Wheel::shouldShowPopup());
    // The mark is cleared so that just the time can refuse the popup. One second more than a day,
    // 86401, lies outside the window and reads as -1 seconds left.
    store().setInt(Wheel::kCanShowKey, 0);
    runEvent(EActivitiesType::TreasureWheel, 86401);
    EXPECT_EQ(Wheel::getSecondsLeft(), -1);
    EXPECT_FALSE(Wheel::shouldShowPopup());
}

// --- the layer ----------------------------------------------------------------------------------

TEST_F(TreasureWheelTest, AFreshRunShowsSlotZeroAsTheOnlyX100Slot)
{
    SceneBase* base = runBaseScene();
    Wheel* sale = openSale(base);
    ASSERT_NE(sale, nullptr);
    const char* labels[] = {"x100", "x12", "x16", "x14", "x10", "x12", "x16", "x14"};
    for (int i = 0; i < Wheel::kSlots; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(sale->slotLabel(i)->text(), labels[i]);
        EXPECT_EQ(sale->slotMark(i)->isVisible(), i == 0);
    }
    EXPECT_TRUE(sale->button(Wheel::kBuyTag)->isVisible());
    EXPECT_FALSE(sale->eliteBox()->isVisible());
    // Messages sent while the scene and the sale were opening are dropped, so the list below holds
    // those of the tap alone.
    clearSent();
    tapNode(sale->button(Wheel::kSpinTag));
    EXPECT_EQ(sentMessages(), (std::vector<int>{62})) << "spin without a purchase asks for one";
    EXPECT_EQ(rewardPopup(base), nullptr);
}

TEST_F(TreasureWheelTest, TheHintBannerAndTheSpinFacesSwitchBetweenPictureAndTextByLanguageAsTheTitleDoes)
{
    SceneBase* base = runBaseScene();
    struct Case
    {
        int entry; // the node holding a picture (entry 90) and a text (entry 89)
        int text;
    };
    const Case cases[] = {{6075, 23}, {6086, 27}, {6087, 28}};
    for (int language : {0, 3})
    {
        // The language is set before the sale is created, and each language gets a sale of its
        // own.
        LangText::setLanguageIndex(language);
        Wheel* sale = openSale(base);
        ASSERT_NE(sale, nullptr);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "language " << language << " node " << c.entry);
            eng::Node* holder = sale->seekByName(getTableString(c.entry));
            ASSERT_NE(holder, nullptr);
            // The picture may be missing from a layout and is then null, whereas the text must
            // exist in every holder.
            eng::Node* picture = holder->childByName(getTableString(90));
            auto* text = dynamic_cast<eng::ui::Text*>(holder->childByName(getTableString(89)));
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(), LangText::getString(Wheel::kTextFile, c.text));
            EXPECT_FALSE(text->text().empty());
            // A layout without the picture shows the text in English too.
            EXPECT_EQ(text->isVisible(), language != 0 || picture == nullptr);
            if (picture != nullptr)
            {
                EXPECT_EQ(picture->isVisible(), language == 0);
            }
        }
        sale->removeFromParent();
        stepFrames(1);
    }
    // The language is global state, so it goes back to 0 for the tests that follow.
    LangText::setLanguageIndex(0);
}

// Each pass buys one spin, so the loop's counter is also the purchase number that steers the right
// slot. Three claims turn three plain slots elite, raising the count from 1 to 4; the fourth spin
// lands on one of those four and adds none.
TEST_F(TreasureWheelTest, FourBoughtSpinsPayTheirSlotsAndTheFourthPaysAHundredWithoutAFlight)
{
    SceneBase* base = runBaseScene();
    Wheel* sale = openSale(base);
    ASSERT_NE(sale, nullptr);
    eng::random::seed(11);
    for (int spin = 1; spin <= 4; ++spin)
    {
        SCOPED_TRACE(spin);
        buy(Wheel::kPurchaseIndex);
        ASSERT_TRUE(Wheel::isBought());
        EXPECT_FALSE(sale->button(Wheel::kBuyTag)->isVisible());
        // Read after the purchase and before the tap, so the differences below hold the spin's
        // prize and nothing else.
        const int coins = CoinBalance::count(), items = boosters();
        const int eliteBefore = Wheel::countEliteSlots();
        LayerSaleTreasureWheelComplete* popup = spinToPrize(sale);
        ASSERT_NE(popup, nullptr);
        const int right = Wheel::rewardIndexRight;
        // Checked while the popup is open, because the claim marks the slot; afterwards the slot
        // would read as elite for every spin.
        EXPECT_EQ(Wheel::isEliteSlot(right), spin == 4);
        // Granted as the popup opened, with the spin spent in the same batch.
        EXPECT_EQ(CoinBalance::count(), coins + Wheel::rewardCoinsCount[size_t(Wheel::rewardIndexLeft)]);
        EXPECT_EQ(boosters(), items + (spin == 4 ? 100 : Wheel::rewardBoosterCount[size_t(right)]));
        EXPECT_FALSE(Wheel::isBought());
        // The sale cannot be closed while the prize is open; the button comes back once the
        // claim's flight has ended.
        EXPECT_FALSE(sale->button(Wheel::kCloseTag)->isEnabled());
        claim(popup);
        EXPECT_EQ(rewardPopup(base), nullptr);
        EXPECT_TRUE(Wheel::isEliteSlot(right));
        EXPECT_EQ(Wheel::countEliteSlots(), eliteBefore + (spin == 4 ? 0 : 1));
        EXPECT_EQ(sale->slotLabel(right)->text(), "x100");
        EXPECT_TRUE(sale->button(Wheel::kSpinTag)->isEnabled());
        EXPECT_TRUE(sale->button(Wheel::kCloseTag)->isEnabled());
    }
    EXPECT_EQ(Wheel::getBoughtTimes(), 4);
    EXPECT_TRUE(sale->eliteBox()->isVisible() || !Wheel::isBought());
}

// Purchases are counted, not held as a single flag, so a second one before the first spin is kept.
// The spin's number is the purchases made less those unspent, plus one: 2 - 2 + 1 = 1, then 2 - 1
// + 1 = 2.
TEST_F(TreasureWheelTest, TwoPurchasesBeforeASpinGiveTwoSpins)
{
    SceneBase* base = runBaseScene();
    Wheel* sale = openSale(base);
    ASSERT_NE(sale, nullptr);
    buy(Wheel::kPurchaseIndex);
    buy(Wheel::kPurchaseIndex);
    EXPECT_EQ(Wheel::unspentSpins(), 2);
    EXPECT_EQ(Wheel::getBoughtTimes(), 2);
    EXPECT_EQ(Wheel::spinPurchaseNumber(), 1);
    claim(spinToPrize(sale));
    EXPECT_EQ(Wheel::unspentSpins(), 1);
    EXPECT_TRUE(Wheel::isBought());
    EXPECT_EQ(Wheel::spinPurchaseNumber(), 2) << "the second spin spends the second purchase";
    const int items = boosters();
    claim(spinToPrize(sale));
    EXPECT_GT(boosters(), items);
    EXPECT_EQ(Wheel::unspentSpins(), 0);
}

// Plays the case without a plain slot through the layer: the very first spin must end, and it pays
// the elite 100 instead of a slot's usual count.
TEST_F(TreasureWheelTest, AnAllEliteListStillSpins)
{
    store().setString(Wheel::kEliteKey, "1*1*1*1*1*1*1*1");
    SceneBase* base = runBaseScene();
    Wheel* sale = openSale(base);
    ASSERT_NE(sale, nullptr);
    buy(Wheel::kPurchaseIndex);
    const int items = boosters();
    LayerSaleTreasureWheelComplete* popup = spinToPrize(sale);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(boosters(), items + 100);
}

// In a fresh run slot 0 is the one elite slot, so the plain confirmation appears. The notification
// is posted when the sale itself closes and not when the question opens, hence no post before the
// second close tap and exactly one after it.
TEST_F(TreasureWheelTest, TheFirstCloseTapAsksAndTheNextCloses)
{
    SceneBase* base = runBaseScene();
    Wheel* sale = openSale(base);
    ASSERT_NE(sale, nullptr);
    countPosts(SceneMain::kCheckShowLayerNotification);
    const std::string confirmName = getTableString(LayerTreasureWheelConfirm::kNameEntry);
    tapNode(sale->button(Wheel::kCloseTag));
    stepSeconds(0.5);
    EXPECT_NE(base->childAs<LayerTreasureWheelConfirm>(confirmName), nullptr);
    EXPECT_NE(base->childByName(getTableString(Wheel::kNameEntry)), nullptr);
    // A purchase completing meanwhile removes the plain confirmation at once.
    buy(Wheel::kPurchaseIndex);
    EXPECT_EQ(base->childByName(confirmName), nullptr);
    EXPECT_EQ(posts(), 0);
    tapNode(sale->button(Wheel::kCloseTag));
    stepSeconds(0.5);
    EXPECT_EQ(base->childByName(getTableString(Wheel::kNameEntry)), nullptr);
    EXPECT_EQ(posts(), 1);
}

TEST_F(TreasureWheelTest, WithTwoEliteSlotsTheCloseConfirmationOpensAndAPurchaseHidesIt)
{
    // Slot 0 and the marked slot 2 make two elite slots, which selects the other confirmation.
    store().setString(Wheel::kEliteKey, "0*0*1");
    SceneBase* base = runBaseScene();
    Wheel* sale = openSale(base);
    ASSERT_NE(sale, nullptr);
    tapNode(sale->button(Wheel::kCloseTag));
    const std::string name = getTableString(LayerTreasureWheelCloseConfirm::kNameEntry);
    auto* confirm = base->childAs<LayerTreasureWheelCloseConfirm>(name);
    ASSERT_NE(confirm, nullptr);
    buy(Wheel::kPurchaseIndex);
    // buy() steps just over a second, so the confirmation may still be fading or already be gone;
    // half a second later it must have left the scene.
    EXPECT_TRUE(confirm->isClosing() || base->childByName(name) == nullptr);
    stepSeconds(0.5);
    EXPECT_EQ(base->childByName(name), nullptr);
    EXPECT_TRUE(Wheel::isBought());
}

// --- the map ------------------------------------------------------------------------------------

TEST_F(TreasureWheelTest, TheIconCountsDownAndOpensTheSaleOnceAndTheStartCheckShowsIt)
{
    // Replaces the full day set by the reset, before the map builds its icons.
    runEvent(EActivitiesType::TreasureWheel, 3600);
    SceneMain* map = runMap(40, EnterLevelFromType::LevelWon);
    ASSERT_NE(map, nullptr);
    // The other start popups are marked as seen so that they do not take the wheel's turn; the
    // next line makes sure that its own offer is still open.
    markStartPopupsSeen({&Wheel::shouldShowPopup});
    ASSERT_TRUE(Wheel::shouldShowPopup());
    NodeTreasureWheelIcon* icon = nullptr;
    for (eng::Node* node : map->eventIcons())
        if (auto* found = dynamic_cast<NodeTreasureWheelIcon*>(node))
            icon = found;
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->label()->text(), formatTime(Wheel::getSecondsLeft()));

    stepSeconds(0.6); // the chain's first run
    EXPECT_FALSE(Wheel::shouldShowPopup());
    const std::string name = getTableString(Wheel::kNameEntry);
    EXPECT_NE(map->childAs<Wheel>(name), nullptr);
    // The start check has already opened the sale, so the icon's tap must not add a second one.
    // The loop counts the children by name, because a lookup would find the first and hide a
    // duplicate.
    tap("MapRoot/panel_44/NodeTreasureWheelIcon/Button");
    stepFrames(2);
    int open = 0;
    for (const eng::Ptr<eng::Node>& child : map->children())
        open += child->name() == name ? 1 : 0;
    EXPECT_EQ(open, 1);

    // The event ends now; 1.1 s gives the icon time for its next one-second update, which hides
    // it.
    runEvent(EActivitiesType::TreasureWheel, 0);
    stepSeconds(1.1);
    EXPECT_FALSE(icon->isVisible());
}

} // namespace
