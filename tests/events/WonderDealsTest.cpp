// Wonder deals: the deal table and its cycling rows, the start-popup spacing, free claims granted
// and stepped past in one batch (a close during the slide keeps the step), paid deals granted by
// the poll and stepped past at the complete popup's button or as it leaves, and the icon.

#include "src/events/LayerWonderDeals.h"

#include "src/cardgame/LevelData.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "src/core/StringTable.h"
#include "src/events/LayerWonderDealsComplete.h"
#include "src/events/NodeWonderDealsIcon.h"
#include "src/events/NodeWonderDealsItem.h"
#include "tests/events/SaleTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <set>
#include <string>
#include <vector>

namespace
{

using Deals = LayerWonderDeals;

// Each test starts with the sale running and 100000 seconds left, inside the 172800 limit above
// which the time left reads as -1. The stored list has three fields: the deal index, the time
// stamp of the last offer, and the index of a paid deal that was asked for. "4*0*4" is thus deal
// 4, no stamp, and a request pending for deal 4.
class WonderDealsTest : public testing_support::SaleTest
{
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        runEvent(EActivitiesType::WonderDeals, 100000);
    }
    static void storeList(const std::string& joined)
    {
        store().setString("wonderdeals_config", joined);
        // Dropping the loaded list makes the next getter parse the string just stored; otherwise a
        // test could go on reading earlier values.
        Deals::unloadConfig();
    }
    static std::string storedList() { return store().getString("wonderdeals_config"); }
    // Adds the layer under the name that the complete popup and the icon also use, so lookups by
    // that name find this instance. Callers check the result with ASSERT_NE before using it.
    Deals* openDeals(eng::Node* host)
    {
        Deals* deals = Deals::create();
        // A fatal ASSERT needs a function returning void, so the helper records the failure and
        // still returns the null pointer.
        EXPECT_NE(deals, nullptr);
        if (deals)
            host->addChild(deals, 0, getTableString(Deals::kNameEntry));
        stepFrames(1);
        return deals;
    }
    // Gives null when the host has no such popup, which the tests use to see that it has closed.
    static LayerWonderDealsComplete* completePopup(eng::Node* host)
    {
        return host->childAs<LayerWonderDealsComplete>(LayerWonderDealsComplete::kName);
    }
};

// Column 0 holds the reward count, column 1 the price in cents (299 shows as "$2.99", 0 means
// free), then come four item and count pairs. Pair i sits at columns 2 + 2i and 3 + 2i, so the
// last pair uses columns 8 and 9.
TEST_F(WonderDealsTest, EveryRowOfTheTableHoldsOneTwoOrFourRewardsAndOnlyThreeArePaid)
{
    std::set<int> paid;
    for (int row = 0; row < Deals::kRows; ++row)
    {
        SCOPED_TRACE(row);
        const int n = Deals::getRewardValue(row, 0);
        EXPECT_TRUE(n == 1 || n == 2 || n == 4);
        if (Deals::getRewardValue(row, 1) != 0)
        {
            paid.insert(row);
            EXPECT_EQ(Deals::getRewardValue(row, 1), 299);
        }
        for (int i = 0; i < 4; ++i)
        {
            const int item = Deals::getRewardValue(row, 2 + 2 * i), count = Deals::getRewardValue(row, 3 + 2 * i);
            if (i < n)
            {
                EXPECT_TRUE((item >= 0 && item <= 8) || item == 11) << i;
                EXPECT_GT(count, 0) << i;
            }
            else
                EXPECT_EQ(item + count, 0) << i;
        }
    }
    // Rows 12 and 23 lie in the part of the table that repeats, so every later cycle of 21 deals
    // has two paid ones, while row 4 comes up once.
    EXPECT_EQ(paid, (std::set<int>{4, 12, 23}));
}

// From deal 33 on, the row is 12 + (deal - 33) % 21. Deal 53 gives 12 + 20 = 32, deal 54 wraps to
// 12, and deal 1000 gives 12 + 967 % 21 = 13.
TEST_F(WonderDealsTest, DealIndicesPastTheTableCycleItsLastTwentyOneRows)
{
    struct Case
    {
        int deal, row;
    };
    // deal index | row
    for (const Case& c : std::vector<Case>{{0, 0}, {32, 32}, {33, 12}, {53, 32}, {54, 12}, {1000, 12 + (967 % 21)}})
        EXPECT_EQ(Deals::rowOf(c.deal), c.row) << c.deal;
    // Column 10 is one past the last pair and reads as 0.
    EXPECT_EQ(Deals::getRewardValue(4, 10), 0);
    storeList("-4*0*0");
    EXPECT_EQ(Deals::getDealIndex(), 0);
    storeList("9");
    EXPECT_EQ(Deals::getDealIndex(), 0) << "a list of one field is ignored";
}

TEST_F(WonderDealsTest, TheStartPopupWaitsForLevel32And1201SecondsSinceTheLastOffer)
{
    Deals::reset();
    LevelData::setLevel(31);
    EXPECT_FALSE(Deals::shouldShowPopup());
    LevelData::setLevel(32);
    EXPECT_TRUE(Deals::shouldShowPopup());
    Deals::markPopupShown();
    // The stamp just written serves as the current time, so the lists below can place the last
    // offer an exact number of seconds back.
    const int shownAt = Deals::getConfig(1);
    storeList("0*" + std::to_string(shownAt - 1200) + "*0");
    EXPECT_FALSE(Deals::shouldShowPopup());
    storeList("0*" + std::to_string(shownAt - 1201) + "*0");
    EXPECT_TRUE(Deals::shouldShowPopup());
    // The offer stamp is still old enough here, so the refusal comes from the time left alone:
    // 172801 is one second over the limit, and 172800 is still accepted.
    runEvent(EActivitiesType::WonderDeals, 172801);
    EXPECT_FALSE(Deals::shouldShowPopup());
    EXPECT_EQ(Deals::getSecondsLeft(), -1);
    runEvent(EActivitiesType::WonderDeals, 172800);
    EXPECT_EQ(Deals::getSecondsLeft(), 172800);
}

TEST_F(WonderDealsTest, AFreshRowShowsRowsZeroToSixWithThePaidDealFifth)
{
    Deals::reset();
    SceneBase* base = runBaseScene();
    Deals* deals = openDeals(base);
    ASSERT_NE(deals, nullptr);
    for (int k = 0; k < Deals::kCards; ++k)
    {
        SCOPED_TRACE(k);
        NodeWonderDealsItem* card = deals->card(k);
        EXPECT_EQ(card->dealIndex(), k);
        EXPECT_EQ(card->isUnlocked(), k == 0);
        EXPECT_EQ(card->timeline()->currentFrame(), k == 0 ? 137 : 0);
        EXPECT_EQ(card->priceLabel()->text(), k == 4 ? "$2.99" : "Free");
        EXPECT_EQ(card->buttonPriceLabel()->text(), card->priceLabel()->text());
        // The panel's second argument goes with the number of rewards. Deal 4 grants coins and
        // three kinds of items, so its card shows the panel for four, and the other cards show the
        // one for a single reward.
        EXPECT_TRUE(card->panel(0, k == 4 ? 4 : 1)->isVisible());
        EXPECT_FALSE(card->panel(1, 2)->isVisible());
    }
}

TEST_F(WonderDealsTest, AFreeClaimPaysAndStepsPastAtOnceAndACloseDuringTheSlideKeepsTheStep)
{
    Deals::reset();
    SceneBase* base = runBaseScene();
    Deals* deals = openDeals(base);
    ASSERT_NE(deals, nullptr);
    const int coins = CoinBalance::count();
    tapNode(deals->card(1)->button());
    EXPECT_EQ(CoinBalance::count(), coins) << "a locked card does nothing";
    tapNode(deals->card(0)->button());
    // Coins and the deal index are checked before any time is stepped: both change with the tap
    // itself, and the flight and slide that follow are display.
    EXPECT_EQ(CoinBalance::count(), coins + 1000);
    EXPECT_EQ(Deals::getDealIndex(), 1);
    EXPECT_FALSE(deals->card(0)->button()->isEnabled());
    stepSeconds(1.0);
    EXPECT_TRUE(deals->blocker()->isVisible());
    tapNode(deals->card(0)->button());
    EXPECT_EQ(CoinBalance::count(), coins + 1000) << "no second claim during the flight";
    // 2.5 seconds after the tap the cards are moving, so the close below lands in the middle of
    // the slide.
    stepSeconds(1.5);
    EXPECT_TRUE(deals->isSliding());
    tapNode(deals->closeButton());
    stepSeconds(0.5);
    EXPECT_EQ(base->childByName(getTableString(Deals::kNameEntry)), nullptr);
    // The step was stored at the claim, so closing early neither repeats deal 0 nor skips deal 1.
    EXPECT_EQ(storedList(), "1*0*0");

    deals = openDeals(base);
    EXPECT_EQ(deals->card(0)->dealIndex(), 1);
    tapNode(deals->card(0)->button()); // row 1: one booster 6
    // Four seconds cover the flight and the whole slide, after which the first card stands for
    // deal 2 and accepts taps again.
    stepSeconds(4.0);
    EXPECT_FALSE(deals->isSliding());
    EXPECT_EQ(Deals::getDealIndex(), 2);
    EXPECT_EQ(deals->card(0)->dealIndex(), 2);
    EXPECT_TRUE(deals->card(0)->button()->isEnabled());
    EXPECT_FALSE(deals->blocker()->isVisible());
}

TEST_F(WonderDealsTest, AFourRewardFreeDealFliesFourCellsAndSlidesOnce)
{
    storeList("7*0*0");
    SceneBase* base = runBaseScene();
    Deals* deals = openDeals(base);
    ASSERT_NE(deals, nullptr);
    const std::vector<GameItem> items = {GameItem::StartBooster4, GameItem::StartBooster2, GameItem::WildCard,
                                         GameItem::StartBooster3};
    // Counts are compared with what the store held before, so the test does not depend on the
    // starting stock.
    std::vector<int> before;
    for (GameItem item : items)
        before.push_back(GameItemStore::getCount(item));
    tapNode(deals->card(0)->button());
    const std::vector<int> added = {2, 2, 1, 2};
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(GameItemStore::getCount(items[i]), before[i] + added[i]) << i;
    stepSeconds(5.0);
    // Four rewards make up one deal, so the index goes from 7 to 8, not up by one per reward.
    EXPECT_EQ(Deals::getDealIndex(), 8);
}

TEST_F(WonderDealsTest, APaidDealIsAskedForThenPaidByThePollAndSteppedPastAtTheButton)
{
    storeList("4*0*0");
    SceneBase* base = runBaseScene();
    Deals* deals = openDeals(base);
    ASSERT_NE(deals, nullptr);
    clearSent();
    tapNode(deals->card(0)->button());
    EXPECT_EQ(sentMessages(), (std::vector<int>{96}));
    // The tap sends a request and records deal 4 in the third field; the index stays at 4 until
    // the purchase has been granted and its popup is done.
    EXPECT_EQ(storedList(), "4*0*4");

    const int coins = CoinBalance::count();
    const std::vector<GameItem> items = {GameItem::StartBooster1, GameItem::StartBooster2, GameItem::AddFiveCards};
    std::vector<int> before;
    for (GameItem item : items)
        before.push_back(GameItemStore::getCount(item));
    buy(Deals::kPurchaseIndex);
    EXPECT_EQ(CoinBalance::count(), coins + 10000);
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(GameItemStore::getCount(items[i]), before[i] + 2) << i;
    LayerWonderDealsComplete* popup = completePopup(base);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->dealIndex(), 4);
    EXPECT_EQ(Deals::getDealIndex(), 4) << "the row moves on at the popup's button";

    tapNode(popup->seekByName(getTableString(6168)));
    stepSeconds(0.5);
    EXPECT_EQ(completePopup(base), nullptr);
    EXPECT_EQ(Deals::getDealIndex(), 5);
    // The popup found the sale already open and set this same layer sliding instead of adding
    // another.
    EXPECT_TRUE(deals->isSliding());
    stepSeconds(3.0);
    EXPECT_EQ(deals->card(0)->dealIndex(), 5);
    EXPECT_EQ(CoinBalance::count(), coins + 10000) << "the popup pays nothing";
}

TEST_F(WonderDealsTest, TheCompletePopupOpensTheSaleWhenClosedAndStepsPastWhenRemovedFirst)
{
    // The pending request is written straight into the list with no sale open, so the popup's
    // button has to open the layer itself.
    storeList("4*0*4");
    SceneBase* base = runBaseScene();
    buy(Deals::kPurchaseIndex);
    LayerWonderDealsComplete* popup = completePopup(base);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->seekByName(getTableString(6168)));
    stepSeconds(0.5);
    Deals* deals = base->childAs<Deals>(getTableString(Deals::kNameEntry));
    ASSERT_NE(deals, nullptr);
    EXPECT_TRUE(deals->isSliding());
    EXPECT_EQ(Deals::getDealIndex(), 5);

    // A scene change takes the popup before its button ran.
    storeList("4*0*4");
    buy(Deals::kPurchaseIndex);
    ASSERT_NE(completePopup(base), nullptr);
    // Replacing the scene removes the popup without a tap, and its removal must still move the
    // index from 4 to 5, or the paid deal would be offered again.
    runBaseScene();
    EXPECT_EQ(Deals::getDealIndex(), 5);
}

TEST_F(WonderDealsTest, TheIconOpensOneSaleAndTheStartCheckSpacesItsOffers)
{
    Deals::reset();
    SceneMain* map = runMap(40, EnterLevelFromType::Launch);
    ASSERT_NE(map, nullptr);
    markStartPopupsSeen({&Deals::shouldShowPopup}); // a launch leaves the sale's own popup for later
    stepSeconds(0.6);
    // No start popup has opened so far, so the layer counted below can come from the icon alone.
    ASSERT_EQ(SceneMain::showLayerTimes, 0);
    const std::string name = getTableString(Deals::kNameEntry);
    for (int k = 0; k < 2; ++k)
    {
        tap("MapRoot/panel_44/NodeWonderDealsIcon/Button");
        stepFrames(2);
    }
    // Counting the children by name reveals a duplicate, which a lookup by name would hide by
    // returning one match.
    int open = 0;
    for (const eng::Ptr<eng::Node>& child : map->children())
        open += child->name() == name ? 1 : 0;
    EXPECT_EQ(open, 1);

    // After a level the chain shows it, and its stamp spaces the next showing.
    EXPECT_TRUE(Deals::shouldShowPopup());
    // Opening the sale from the icon left no stamp, as the check above shows; the start chain's
    // showing does leave one, so the last check turns false.
    map = runMap(40, EnterLevelFromType::LevelWon);
    markStartPopupsSeen({&Deals::shouldShowPopup});
    stepSeconds(0.6);
    EXPECT_NE(map->childByName(name), nullptr);
    EXPECT_FALSE(Deals::shouldShowPopup());
}

} // namespace
