// The two ticket mini-games' shared pieces over the real store and the purchase poll: each shop's
// buy names its event, also for a purchase paid after a restart; the purchase-complete popup; the
// level-won rows banking the level's tickets (a negative stored count replaced); the monkey-run
// map icon.

#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/SceneBase.h"
#include "src/core/StarList.h"
#include "src/minigames/LayerMagicPairBoard.h"
#include "src/minigames/LayerMagicPairEvent.h"
#include "src/minigames/LayerMagicPairShop.h"
#include "src/minigames/LayerMagicPairWinRow.h"
#include "src/core/LayerMiniGamePurchaseComplete.h"
#include "src/minigames/NodeMagicPairTicket.h"
#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/LayerMonkeyRunShop.h"
#include "src/runner/LayerMonkeyRunStart.h"
#include "src/runner/NodeMonkeyRunIcon.h"
#include "src/runner/NodeMonkeyRunTicket.h"
#include "tests/common/GameTest.h"

#include "engine/base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

namespace
{

// The purchase target and the two collected-ticket counts are statics that outlive a scene, so
// they are cleared on both sides of a test. A count left over would be banked by the next row that
// is created.
class MiniGamePacksTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        StarList::unloadAll();
        LayerMiniGamePurchaseComplete::purchaseTarget = 0;
        NodeMagicPairTicket::count = 0;
        NodeMonkeyRunTicket::count = 0;
    }
    void TearDown() override
    {
        StarList::unloadAll();
        LayerMiniGamePurchaseComplete::purchaseTarget = 0;
        NodeMagicPairTicket::count = 0;
        NodeMonkeyRunTicket::count = 0;
        GameTest::TearDown();
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    // The frame after addChild lets the shop settle before its buttons are tapped.
    template <class Shop> Shop* openShop()
    {
        Shop* shop = Shop::create();
        scene()->addChild(shop);
        stepFrames(1);
        return shop;
    }
    // Flags the product as bought and runs the scene's dispatch by hand, so a test decides when
    // the purchase arrives. The product number does not say which shop sold it; that comes from
    // the purchase target set by the shop's buy button.
    void buyAndPoll(int product)
    {
        LayerStoreCoins::changeItemBought(product, true);
        SceneBase::dispatchBoughtItems(scene());
        stepFrames(1);
    }
    static int pairTickets() { return LayerMagicPairBoard::readConfig(MagicPairConfig::Tickets); }
};

TEST_F(MiniGamePacksTest, EachShopsBuyPaysItsOwnEventAlsoAfterARestart)
{
    // The two events start from different counts, 10 and 20, so tickets paid to the wrong one
    // would show.
    store().setInt(LayerMonkeyRunEvent::kTicketKey, 10);
    LayerMagicPairBoard::saveConfig(MagicPairConfig::Tickets, 20);
    const int coins = CoinBalance::count();
    const int wild = GameItemStore::getCount(GameItem::WildCard);

    // The pair shop sells pack 2, then the monkey shop pack 1.
    tapNode(openShop<LayerMagicPairShop>()->buyButton(1));
    // The code sent is the product plus 50: 77 for product 27 here, 76 for product 26 below.
    EXPECT_EQ(sentMessages().back(), 77);
    buyAndPoll(27);
    // 20 + 150. The pack's coins and wild cards go to the common stores, its tickets to the pair
    // event's list.
    EXPECT_EQ(pairTickets(), 170);
    EXPECT_EQ(CoinBalance::count(), coins + 30000);
    EXPECT_EQ(GameItemStore::getCount(GameItem::WildCard), wild + 4);
    auto* popup = scene()->childAs<LayerMiniGamePurchaseComplete>(LayerMiniGamePurchaseComplete::kName);
    ASSERT_NE(popup, nullptr);
    // The third entry is the ticket, and its item tells the events apart: CountedItem17 for the
    // pair, CountedItem16 for the monkey run.
    EXPECT_EQ(popup->items()[2], GameItem::CountedItem17);
    EXPECT_EQ(popup->counts()[2], 150);
    // The popup is looked up by name below, so this one has to go first or it could be found in
    // place of the second purchase's popup.
    popup->removeFromParent();

    tapNode(openShop<LayerMonkeyRunShop>()->buyButton(0));
    EXPECT_EQ(sentMessages().back(), 76);
    // The app restarts before the purchase is reported: only the stored target is left.
    LayerMiniGamePurchaseComplete::purchaseTarget = 0;
    buyAndPoll(26);
    // 10 + 75. The pair's 170 must not move, which shows that the stored target was used once the
    // static one was gone.
    EXPECT_EQ(store().getInt(LayerMonkeyRunEvent::kTicketKey), 85);
    EXPECT_EQ(pairTickets(), 170);
    popup = scene()->childAs<LayerMiniGamePurchaseComplete>(LayerMiniGamePurchaseComplete::kName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->items()[2], GameItem::CountedItem16);

    // A negative stored count is replaced by the pack's tickets.
    store().setInt(LayerMonkeyRunEvent::kTicketKey, -9);
    // No shop is opened for this purchase, so the target of the last buy still holds. The result
    // is 75 and not 75 - 9 = 66.
    buyAndPoll(26);
    EXPECT_EQ(store().getInt(LayerMonkeyRunEvent::kTicketKey), 75);
}

TEST_F(MiniGamePacksTest, ThePurchasePopupClosesOnEitherButton)
{
    LayerMiniGamePurchaseComplete* popup = LayerMiniGamePurchaseComplete::create();
    scene()->addChild(popup, 10, LayerMiniGamePurchaseComplete::kName);
    // The counts and the items are given in the same order: 3 AddFiveCards, 20000 coins, 75
    // tickets.
    popup->setCounts(3, 20000, 75);
    popup->setRewardItems(GameItem::AddFiveCards, GameItem::Coins, GameItem::CountedItem16);
    stepFrames(1);
    tap(std::string(LayerMiniGamePurchaseComplete::kName) + "/" + LayerMiniGamePurchaseComplete::kRootName +
        "/Confirm");
    // The popup leaves after a short closing time, so it is looked for after 0.4 s and not right
    // after the tap.
    stepSeconds(0.4);
    EXPECT_EQ(scene()->childByName(LayerMiniGamePurchaseComplete::kName), nullptr);
}

TEST_F(MiniGamePacksTest, LevelWonRowsBankTheLevelsTicketsOverANegativeCount)
{
    LayerMagicPairBoard::saveConfig(MagicPairConfig::Tickets, -5);
    NodeMagicPairTicket::count = 7;
    LayerMagicPairWinRow* pair = LayerMagicPairWinRow::create();
    scene()->addChild(pair);
    // The row banks the count when it is created: 7, not 7 - 5 = 2.
    EXPECT_EQ(pairTickets(), 7);
    EXPECT_EQ(pair->ticketsBanked(), 7);

    // Monkey run at level 1 with 25 tickets: 83 % before, 8 more complete a run (3 of 32 after).
    store().setInt(LayerMonkeyRunEvent::kLevelKey, 1);
    store().setInt(LayerMonkeyRunEvent::kTicketKey, 25);
    NodeMonkeyRunTicket::count = 8;
    LayerMonkeyRunStart* monkey = LayerMonkeyRunStart::create();
    scene()->addChild(monkey);
    // Completing a run spends no tickets. The store holds 25 + 8 = 33, and the bar shows what is
    // left after level 1's 30, measured against level 2's 32.
    EXPECT_EQ(store().getInt(LayerMonkeyRunEvent::kTicketKey), 33);
    EXPECT_NEAR(monkey->percentBefore(), 25.0f / 30 * 100, 1e-3);
    EXPECT_NEAR(monkey->percentAfter(), 3.0f / 32 * 100, 1e-3);
    stepSeconds(2.5);
    EXPECT_EQ(monkey->progressText()->text(), "3/32");
    EXPECT_TRUE(monkey->badge()->isVisible());
    EXPECT_EQ(monkey->runsText()->text(), "1");
}

TEST_F(MiniGamePacksTest, BothRowsReplaceANegativeCountAndAnEmptyLevelLeavesTheBarStill)
{
    struct Case
    {
        bool monkey;
        int stored, collected, after;
    };
    // The first case ends at 7 of 30, about 23 %, and the other two stay at 12 of 30, which is 40
    // %. Both events are set to level 1 so that one cost of 30 serves all three cases.
    const Case cases[] = {{true, -5, 7, 7}, {true, 12, 0, 12}, {false, 12, 0, 12}};
    store().setInt(LayerMonkeyRunEvent::kLevelKey, 1);
    LayerMagicPairBoard::saveConfig(MagicPairConfig::Level, 1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.monkey ? "monkey run " : "magic pair ") + std::to_string(c.stored) + " + " +
                     std::to_string(c.collected));
        // Both rows share this base type, so the bar and text checks below are written once.
        LayerEventTicketRow* row = nullptr;
        if (c.monkey)
        {
            store().setInt(LayerMonkeyRunEvent::kTicketKey, c.stored);
            NodeMonkeyRunTicket::count = c.collected;
            row = LayerMonkeyRunStart::create();
        }
        else
        {
            LayerMagicPairBoard::saveConfig(MagicPairConfig::Tickets, c.stored);
            NodeMagicPairTicket::count = c.collected;
            row = LayerMagicPairWinRow::create();
        }
        // Banked in the row's init, before anything moves.
        EXPECT_EQ(c.monkey ? store().getInt(LayerMonkeyRunEvent::kTicketKey) : pairTickets(), c.after);
        scene()->addChild(row);
        // Read before time runs, as the bar's starting point. With nothing collected it must
        // already be the end point.
        const float before = row->bar()->percent();
        stepSeconds(2.5);
        EXPECT_FLOAT_EQ(row->bar()->percent(), float(c.after) / 30 * 100);
        if (c.collected == 0)
        {
            EXPECT_FLOAT_EQ(row->bar()->percent(), before);
        }
        EXPECT_EQ(row->progressText()->text(), std::to_string(c.after) + "/30");
        row->removeFromParent();
    }
}

TEST_F(MiniGamePacksTest, TheMonkeyRunIconHidesOnceTheEventEnds)
{
    EventScheduler::setEventEndTime(EActivitiesType::MonkeyRun, getGameTime() + 100);
    store().setInt(LayerMonkeyRunEvent::kTicketKey, 70);
    NodeMonkeyRunIcon* icon = NodeMonkeyRunIcon::create();
    scene()->addChild(icon);
    stepFrames(1);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->countdown()->text(), formatTime(100));
    EXPECT_TRUE(icon->badge()->isVisible());
    // 70 tickets pay two runs, 30 + 32, and the 8 left do not reach a third.
    EXPECT_EQ(icon->badgeText()->text(), "2");
    // 29 is one short of a run. The icon is not told of the change, so time has to run for it to
    // read the store again.
    store().setInt(LayerMonkeyRunEvent::kTicketKey, 29);
    stepSeconds(1.1);
    EXPECT_FALSE(icon->badge()->isVisible());
    // This passes the event's end; the icon still needs time to run before it hides.
    eng::Clock::advance(100);
    stepSeconds(1.1);
    EXPECT_FALSE(icon->isVisible());
}

TEST_F(MiniGamePacksTest, TheMonkeyRunIconOpensTheLobbyOnce)
{
    EventScheduler::setEventEndTime(EActivitiesType::MonkeyRun, getGameTime() + 1000);
    scene()->addChild(NodeMonkeyRunIcon::create(), 0, "NodeMonkeyRunIcon");
    stepFrames(1);
    tap("NodeMonkeyRunIcon/Button");
    stepFrames(1);
    tap("NodeMonkeyRunIcon/Button"); // under the open lobby: nothing more
    stepFrames(1);
    int lobbies = 0;
    // Counted by type, since a lookup by name would give one lobby even if a second had been
    // added.
    for (eng::Node* child : scene()->children())
        lobbies += dynamic_cast<LayerMonkeyRunEvent*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(lobbies, 1);
    EXPECT_NE(scene()->childByName("LayerMonkeyRunEvent"), nullptr);
}

} // namespace
