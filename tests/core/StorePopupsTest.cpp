/*
 * Opens the store popups over a base scene, taps their buttons and checks what was paid, sent or
 * shown. A tap can end in a changed count, a message code, a notification or another layer in the
 * scene, and each test looks where its popup leaves a trace. Time is stepped between a tap and the
 * checks on layers, because layers take a moment to leave. Level, lives, coins and the welcome
 * pack's state are shared, so the tests set the ones they depend on.
 */
#include "src/cardgame/LevelData.h"
#include "src/core/CoinBalance.h"
#include "src/core/FlashSaleManager.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LayerFlashSale.h"
#include "src/core/LayerFlashSaleBought.h"
#include "src/core/LayerLivesRefill.h"
#include "src/core/LayerMessageBox.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/LayerWelcomePack.h"
#include "src/core/LivesManager.h"
#include "src/core/NodeFlashSaleIcon.h"
#include "src/hub/SceneMain.h"
#include "src/core/SceneBase.h"
#include "src/core/StringTable.h"
#include "tests/common/GameTest.h"

#include "engine/base/Clock.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "platform/NativeHandlers.h"

#include <string>

namespace
{

// Runs one base scene per test and counts the requests for the coin store that are posted while it
// is up.
class StorePopupsTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        installJavaReportHandlers();
        // A static flag that outlives a test, so it is cleared before the scene is built.
        LayerWelcomePack::showWelcomePack = false;
        base_ = SceneBase::createScene();
        eng::Stage::instance().runScene(base_);
        stepFrames(1);
        eng::Notifications::instance().addObserver(this, SceneBase::kShowCoinsStoreNotification,
                                                   [this] { ++storeRequests_; });
    }
    void TearDown() override
    {
        // The callback captures this fixture, so it has to go before the fixture does.
        eng::Notifications::instance().removeAllObservers(this);
        GameTest::TearDown();
    }
    eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    // Finds the buy button of a named row. Rows of a scrolled page sit one level deeper, inside a
    // container, while the others hang directly on the page.
    eng::ui::Button* storeButton(LayerStoreCoins* store, eng::Node* page, const std::string& row, bool scrolled)
    {
        eng::Node* holder = page;
        if (scrolled)
            holder = eng::ui::findChild(page, getTableString(426));
        eng::Node* item = eng::ui::findChild(holder, row);
        return eng::ui::findAs<eng::ui::Button>(item, getTableString(72));
    }

    /// The refill's done box, while it is up.
    LayerMessageBox* doneBox() const
    {
        // Searches the scene's direct children by type and returns the first match, so any message
        // box counts, whatever its name.
        for (const auto& child : base_->children())
            if (auto* box = dynamic_cast<LayerMessageBox*>(child.get()))
                return box;
        return nullptr;
    }

    SceneBase* base_ = nullptr;
    // Counts over the whole test unless reset; the refill test sets it to zero for each row.
    int storeRequests_ = 0;
};

TEST_F(StorePopupsTest, TheCoinStoreShowsItsPacksAndSendsEachProductsCode)
{
    LayerStoreCoins* shop = LayerStoreCoins::create();
    base_->addChild(shop, 1, LayerStoreCoins::kNodeName);
    EXPECT_TRUE(shop->isCoinsTabShown());
    EXPECT_FALSE(shop->welcomeEntry()->isVisible());

    eng::ui::Button* pack4 = storeButton(shop, shop->coinsPage(), getTableString(382) + "4", false);
    ASSERT_NE(pack4, nullptr);
    EXPECT_EQ(pack4->title()->text(), "$19.99");
    eng::Node* box =
        eng::ui::findChild(eng::ui::findChild(shop->coinsPage(), getTableString(382) + "4"), getTableString(688));
    auto* count = eng::ui::findAs<eng::ui::Text>(box, getTableString(254));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "220,000");

    touchTap(pack4);
    // The packages tab shows its page, with the second row's buy button.
    eng::Node* packagesTab = eng::ui::findChild(shop->packagesPage()->parent(), getTableString(5088));
    touchTap(eng::ui::findAs<eng::ui::Button>(packagesTab, getTableString(10)));
    EXPECT_FALSE(shop->isCoinsTabShown());
    touchTap(storeButton(shop, shop->packagesPage(), getTableString(102) + "2", true));
    // The codes arrive in the order of the taps: 54 for the fourth coin pack, 59 for the second
    // package. The tap on the tab in between sends nothing.
    EXPECT_EQ(sentMessages(), (std::vector<int>{54, 59}));

    touchTap(shop->closeButton());
    // Gives the closing layer time to leave the scene before it is looked up by name.
    stepSeconds(0.4);
    EXPECT_EQ(base_->childByName(LayerStoreCoins::kNodeName), nullptr);
}

TEST_F(StorePopupsTest, TheWelcomeOfferLeadsToTheStoreEntryUntilThePackIsBought)
{
    // The offer is due at level 8 but not at level 7, as the next test shows.
    LevelData::setLevel(8);
    eng::Ptr<LayerWelcomePack> offer = LayerWelcomePack::create(); // held to see it leave
    base_->addChild(offer);
    touchTap(offer->goButton());
    stepSeconds(0.5);
    EXPECT_EQ(offer->parent(), nullptr);
    auto* shop = base_->childAs<LayerStoreCoins>(LayerStoreCoins::kNodeName);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->isCoinsTabShown());
    EXPECT_TRUE(shop->welcomeEntry()->isVisible());
    EXPECT_FALSE(shop->closeButton()->isEnabled()); // until the entry has slid in
    // The stored state is 1 once the offer has led to the store; the 2 set further down stands for
    // bought. At 1 the popup is no longer due, but the store entry remains.
    EXPECT_EQ(store().getInt("WelcomePack"), 1);
    EXPECT_FALSE(LayerWelcomePack::shouldShowPopup());
    stepSeconds(2.5);
    EXPECT_TRUE(shop->closeButton()->isEnabled());
    shop->removeFromParent();

    // Seen before: the entry stands in place at once; bought: it stays hidden.
    LayerStoreCoins* again = LayerStoreCoins::create();
    // Only the store opened from the offer starts on the packages tab; one created later starts on
    // coins.
    EXPECT_TRUE(again->isCoinsTabShown());
    EXPECT_TRUE(again->welcomeEntry()->isVisible());
    store().setInt("WelcomePack", 2);
    // The entry's visibility is settled in create, so the layer need not be added to the scene.
    EXPECT_FALSE(LayerStoreCoins::create()->welcomeEntry()->isVisible());
}

TEST_F(StorePopupsTest, ClosingTheWelcomeOfferKeepsItUnseen)
{
    LevelData::setLevel(8);
    LayerWelcomePack* offer = LayerWelcomePack::create();
    base_->addChild(offer);
    touchTap(offer->closeButton());
    stepSeconds(0.5);
    EXPECT_EQ(storeRequests_, 0);
    // Closing the offer does not mark it as seen, so it is still due. The level change below is
    // then the only thing that turns it off.
    EXPECT_TRUE(LayerWelcomePack::shouldShowPopup());
    LevelData::setLevel(7);
    EXPECT_FALSE(LayerWelcomePack::shouldShowPopup());
}

// The price is 5000 coins, so 4999 buys nothing and 5000 leaves 0. With refills in stock the coins
// stay untouched: 2 refills and 100 coins end as 1 and 100.
TEST_F(StorePopupsTest, TheLivesRefillSpendsARefillFirstThenCoinsAndPaysOnce)
{
    struct Case
    {
        int refills;
        int coins;
        bool refilled;
        int refillsAfter;
        int coinsAfter;
    };
    // stored refills, coins, refilled?, refills after, coins after
    const Case cases[] = {
        {2, 100, true, 1, 100},
        {0, 4999, false, 0, 4999},
        {0, 5000, true, 0, 0},
    };
    int boxes = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.refills << " refills, " << c.coins << " coins");
        // Counts can only be moved by a difference here, so the wanted value minus the present one
        // is added. In the first row that is 2 - 3 = -1, since a new player holds 3.
        GameItemStore::addCount(GameItem::LivesRefill, c.refills - GameItemStore::getCount(GameItem::LivesRefill));
        CoinBalance::addCoins(c.coins - CoinBalance::count());
        LivesManager::setLives(0);
        storeRequests_ = 0;
        eng::Ptr<LayerLivesRefill> popup = LayerLivesRefill::create(); // held to see it leave
        base_->addChild(popup, 0, LayerLivesRefill::kNodeName);
        // Exactly one of the two panels shows: the item while a refill is left, the price when
        // none is.
        EXPECT_EQ(popup->itemPanel()->isVisible(), c.refills > 0);
        EXPECT_EQ(popup->pricePanel()->isVisible(), c.refills == 0);

        touchTap(popup->refillButton());
        // A second tap on the same point pays nothing more (too few coins: the coin store it
        // opened is up over the popup and takes it).
        tapNode(popup->refillButton());
        stepSeconds(0.5);
        EXPECT_EQ(LivesManager::getLives(), c.refilled ? 5 : 0);
        EXPECT_EQ(GameItemStore::getCount(GameItem::LivesRefill), c.refillsAfter);
        EXPECT_EQ(CoinBalance::count(), c.coinsAfter);
        // The button is tapped twice, yet a player short of coins asks for the store only once.
        EXPECT_EQ(storeRequests_, c.refilled ? 0 : 1);
        EXPECT_EQ(popup->parent() != nullptr, !c.refilled);
        EXPECT_EQ(base_->childByName(LayerLivesRefill::kNodeName) != nullptr, !c.refilled);
        // Up only in the row with too few coins. It lies over the popup, so it is closed first;
        // otherwise it would take the tap meant for the popup's close button.
        if (auto* shop = base_->childAs<LayerStoreCoins>(LayerStoreCoins::kNodeName))
        {
            touchTap(shop->closeButton());
            stepSeconds(0.5);
            EXPECT_EQ(base_->childByName(LayerStoreCoins::kNodeName), nullptr);
        }
        if (popup->parent())
        {
            touchTap(popup->closeButton());
            stepSeconds(0.5);
            EXPECT_EQ(popup->parent(), nullptr);
        }
        // A refill leaves the done box up, over what comes next, until its OK closes it.
        if (LayerMessageBox* box = doneBox())
        {
            ++boxes;
            touchTap(box->okButton());
            stepSeconds(0.5);
            EXPECT_EQ(doneBox(), nullptr);
        }
    }
    // Two of the three rows refill, and only those bring up a done box.
    EXPECT_EQ(boxes, 2);
}

TEST_F(StorePopupsTest, ANewPlayerRefillsThreeTimesBeforeThePriceShows)
{
    EXPECT_EQ(GameItemStore::getCount(GameItem::LivesRefill), 3);
    for (int i = 0; i < 3; ++i)
    {
        // Emptied on each round so that there is something to refill.
        LivesManager::setLives(0);
        LayerLivesRefill* popup = LayerLivesRefill::create();
        base_->addChild(popup);
        EXPECT_FALSE(popup->pricePanel()->isVisible()) << i;
        touchTap(popup->refillButton());
        stepSeconds(0.5);
        ASSERT_NE(doneBox(), nullptr) << i;
        touchTap(doneBox()->okButton());
        stepSeconds(0.5);
    }
    // The fourth popup finds the three free refills spent, so the price takes their place.
    EXPECT_TRUE(LayerLivesRefill::create()->pricePanel()->isVisible());
}

TEST_F(StorePopupsTest, TheLivesPopupShowsTheCountdownOrTheUnlimitedState)
{
    LivesManager::setLives(4);
    LivesManager::setLives(3);
    LivesManager* popup = LivesManager::create();
    base_->addChild(popup, 0, "LayerLives");
    EXPECT_EQ(popup->countLabel()->text(), "3");
    // A full half hour is left for the next life, written as hours, minutes and seconds.
    EXPECT_EQ(popup->countdownLabel()->text(), "00:30:00");
    EXPECT_TRUE(popup->countdownLabel()->isVisible());
    EXPECT_FALSE(popup->stateLabel()->isVisible());
    stepSeconds(1);
    EXPECT_EQ(popup->countdownLabel()->text(), "00:29:59");

    LivesManager::addUnlimitedLives(600);
    // The labels are read only after a second has passed, so the popup has had time to pick up the
    // new state.
    stepSeconds(1);
    EXPECT_EQ(popup->countLabel()->text(), "8");
    // An 8 turned by 90 degrees reads as the infinity sign.
    EXPECT_EQ(popup->countLabel()->rotation(), 90);
    EXPECT_FALSE(popup->countdownLabel()->isVisible());
    EXPECT_TRUE(popup->stateLabel()->isVisible());

    touchTap(popup->closeButton());
    stepSeconds(0.4);
    EXPECT_EQ(base_->childByName("LayerLives"), nullptr);
}

TEST_F(StorePopupsTest, TheFlashSaleIconCountsDownAndReopensTheSale)
{
    NodeFlashSaleIcon* icon = NodeFlashSaleIcon::create();
    base_->addChild(icon);
    EXPECT_FALSE(icon->layout()->isVisible()); // no sale
    EXPECT_TRUE(icon->badge(0)->isVisible());  // no kind stored: the default badge only
    EXPECT_FALSE(icon->badge(3)->isVisible());

    LevelData::setLevel(19);
    ASSERT_TRUE(FlashSaleManager::checkStart());
    // One second off a sale of 30 minutes, hence 29:59 below.
    stepSeconds(1);
    EXPECT_TRUE(icon->layout()->isVisible());
    EXPECT_TRUE(icon->badge(3)->isVisible()); // kind 0
    EXPECT_FALSE(icon->badge(0)->isVisible());
    EXPECT_EQ(icon->countdown()->text(), "29:59");

    touchTap(icon->button());
    EXPECT_EQ(SceneMain::layerToShow, 7);
    // 1800 seconds are the whole sale. Moving the clock alone does not hide the icon, so a second
    // is stepped afterwards for it to notice.
    eng::Clock::advance(1800);
    stepSeconds(1);
    EXPECT_FALSE(icon->layout()->isVisible());
}

TEST_F(StorePopupsTest, TheFlashSaleStaysOpenUntilThePollTakesThePurchase)
{
    int checks = 0;
    // Registered under the address of the local counter and not under the fixture, so TearDown
    // does not remove it and the test does so itself at its end.
    eng::Notifications::instance().addObserver(&checks, "check_show_layer", [&checks] { ++checks; });
    LayerFlashSale* sale = LayerFlashSale::create();
    base_->addChild(sale, 0, getTableString(550));
    touchTap(sale->buyButton());
    EXPECT_EQ(sentMessages(), std::vector<int>{67});
    // Tapping buy only sends the request; the sale stays until the purchase is reported.
    EXPECT_EQ(sale->parent(), base_);

    platform::notifyItemBought(17);
    // Just over a second, enough for one round of the poll that picks up the reported purchase and
    // swaps the sale for the bought layer.
    stepSeconds(1.1);
    EXPECT_EQ(base_->childByName(getTableString(550)), nullptr);
    EXPECT_NE(base_->childAs<LayerFlashSaleBought>("LayerPurchaseComplete"), nullptr);
    EXPECT_EQ(LayerFlashSaleBought::type, 0);

    LayerFlashSale* again = LayerFlashSale::create();
    base_->addChild(again);
    touchTap(again->closeButton());
    stepSeconds(0.4);
    // Counted from the start of the test, so the purchase and the close together post it exactly
    // once.
    EXPECT_EQ(checks, 1);
    eng::Notifications::instance().removeAllObservers(&checks);
}

} // namespace
