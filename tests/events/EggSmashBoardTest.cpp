// The egg smash board on the headless stage over the real store: the hammer without tickets, a
// paid hammer kept over a close, a damaged stored board, the smash by touch through the prize
// claim, and a grand prize whose popup waited over a stop.

#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/events/LayerEggSmash.h"
#include "src/events/LayerEggSmashMysteryEggs.h"
#include "src/events/LayerEggSmashPrizeBox.h"
#include "src/events/LayerEggSmashShop.h"
#include "src/events/LayerEggSmashWin.h"
#include "src/events/NodeEggSmashIcon.h"
#include "src/events/NodeEggSmashTicket.h"
#include "tests/common/GameTest.h"

#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{

using E = LayerEggSmash;

class EggSmashBoardTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The loaded configurations outlive a single test, so they are dropped before the end time
        // and the fresh board are set up, and again in TearDown for the test that comes next.
        E::unloadConfig();
        EventScheduler::unloadEventConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::EggSmash, getGameTime() + 100000);
        E::reset();
        E::setGuideStep(5);
    }
    void TearDown() override
    {
        E::unloadConfig();
        EventScheduler::unloadEventConfigs();
        GameTest::TearDown();
    }
    static void store(const std::string& list)
    {
        // The list goes straight into the store, and the loaded copy is then dropped so that the
        // next call reads it. The tests call unloadConfig before their checks for the same reason:
        // they then see what was saved and not what was in memory.
        eng::KeyValueStore::shared().setString("egg_smash_config", list);
        E::unloadConfig();
    }
    E* open()
    {
        E* board = E::create();
        EXPECT_NE(board, nullptr);
        // The name from the string table matters: the board is added under the name that child()
        // and the icon test look for.
        scene()->addChild(board, 0, getTableString(E::kNameEntry));
        stepSeconds(0.8);
        return board;
    }
    eng::Node* child(int entry) const { return scene()->childByName(getTableString(entry)); }
    LayerEggSmashPrizeBox* prize() const
    {
        return dynamic_cast<LayerEggSmashPrizeBox*>(child(LayerEggSmashPrizeBox::kNameEntry));
    }
    void tapEgg(E* board, int egg)
    {
        eng::Sprite* s = board->eggSprite(egg);
        ASSERT_NE(s, nullptr);
        // Taps the middle of the egg's picture, turned from the sprite's own space into world
        // coordinates, so it hits wherever the board has placed the egg.
        tapAt(s->toWorld({s->contentSize().width / 2, s->contentSize().height / 2}));
    }
};

TEST_F(EggSmashBoardTest, HammerWithoutTicketsOpensTheShop)
{
    // Nine tickets are one short of the ten a hammer costs. The tap must open the shop and leave
    // both the tickets and the hammer as they were.
    store("9*1");
    E* board = open();
    tapNode(board->button(3));
    stepFrames(2);
    EXPECT_NE(dynamic_cast<LayerEggSmashShop*>(child(572)), nullptr);
    E::unloadConfig();
    EXPECT_EQ(E::getTickets(), 9);
    EXPECT_FALSE(E::isArmed());
}

TEST_F(EggSmashBoardTest, PaidHammerSurvivesACloseAndTheTouchSmashes)
{
    store("10*1*0*0*1*2*3*4*5*6*7*8*0*9"); // the first smash reveals cell 1, 500 coins
    E* board = open();
    tapNode(board->button(3));
    stepFrames(2);
    board->removeFromParent(); // closed right after the payment
    // Ten tickets pay for exactly one hammer. Reading the store again shows that payment and armed
    // hammer were saved together, before any egg was touched.
    E::unloadConfig();
    EXPECT_EQ(E::getTickets(), 0);
    EXPECT_TRUE(E::isArmed());

    board = open();
    EXPECT_FALSE(board->button(3)->isVisible());
    // The cell is read before the smash, because it comes from the stored order and not from the
    // egg: egg 2 is tapped and cell 1 is revealed.
    const int cell = E::nextRewardCell();
    ASSERT_EQ(cell, 1);
    tapEgg(board, 2);
    stepSeconds(1.7);
    // The broken egg and its unclaimed cell are already stored while the popup is only showing, so
    // a stop at this point does not lose the prize.
    E::unloadConfig();
    EXPECT_TRUE(E::isEggBroken(2));
    EXPECT_EQ(E::pendingCell(), cell);
    LayerEggSmashPrizeBox* popup = prize();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->cell(), cell);
    // Counted after the reveal and before the claim, so the 500 coins can only come from the claim
    // button.
    const int coins = CoinBalance::count();
    tapNode(popup->claimButton());
    stepSeconds(2.5);
    E::unloadConfig();
    EXPECT_EQ(E::pendingCell(), -1);
    EXPECT_EQ(prize(), nullptr);
    EXPECT_FALSE(board->isBusy());
    EXPECT_EQ(CoinBalance::count(), coins + 500);
    EXPECT_TRUE(board->button(3)->isVisible());
}

TEST_F(EggSmashBoardTest, DamagedStoredBoardOpensOnAFreshOrder)
{
    store("30*2*0*12*77*77*77*77*77*77*77*77*77*77");
    E* board = open();
    E::unloadConfig();
    EXPECT_EQ(E::getSmashCount(), 0);
    // A fresh order does not begin with cell 0, the grand prize's cell.
    EXPECT_GE(E::nextRewardCell(), 1);
    EXPECT_FALSE(board->isBusy());
    EXPECT_FALSE(logContains("outside the list"));
}

TEST_F(EggSmashBoardTest, GrandPrizeWaitingOverAStopIsOfferedAgainAndLaysTheNextBoard)
{
    // Nine smashes done, the ninth revealed cell 0, its popup never claimed.
    store("0*3*0*9*1*2*3*4*5*6*7*8*0*9*1*1*1*1*1*1*1*1*1*0*1*1*1*1*1*1*1*1*1*0*0*0*5*0*1*0");
    E* board = open();
    LayerEggSmashPrizeBox* popup = prize();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->cell(), 0);
    // An unclaimed prize keeps the board busy, and its popup is back as soon as the board opens.
    EXPECT_TRUE(board->isBusy());
    const int coins = CoinBalance::count();
    tapNode(popup->claimButton());
    stepFrames(2);
    // Two frames after the tap, the claim and the move to the next board are already in the store,
    // well before the animations end.
    E::unloadConfig();
    EXPECT_EQ(E::index(), 4);
    EXPECT_EQ(E::pendingCell(), -1);
    ASSERT_EQ(popup->paid().size(), 3u);
    // A lower bound, since the coins in the grand prize are drawn and not fixed.
    EXPECT_GE(CoinBalance::count(), coins + 2000);
    stepSeconds(2.4);
    auto* notice = dynamic_cast<LayerEggSmashMysteryEggs*>(scene()->childByName(LayerEggSmashMysteryEggs::kName));
    ASSERT_NE(notice, nullptr);
    stepSeconds(0.5);
    // The new board is laid only once the notice is up: no smashes and all ten eggs whole.
    E::unloadConfig();
    EXPECT_EQ(E::getSmashCount(), 0);
    EXPECT_EQ(E::wholeEggs(), 10);
}

TEST_F(EggSmashBoardTest, BoxesPayTheirDrawnContents)
{
    // The contents are drawn at random, so many draws are needed to check the limits. The small
    // box has a fixed 2000 coins and one item; the big box has two items and 2000 to 5000 coins in
    // whole thousands.
    for (int i = 0; i < 200; ++i)
    {
        const auto small = LayerEggSmashPrizeBox::drawSmallBox();
        ASSERT_EQ(small.size(), 2u);
        EXPECT_EQ(small[0].item, GameItem::Coins);
        EXPECT_EQ(small[0].count, 2000);
        EXPECT_LE(int(small[1].item), 6);
        const auto big = LayerEggSmashPrizeBox::drawBigBox();
        ASSERT_EQ(big.size(), 3u);
        EXPECT_EQ(big[2].count % 1000, 0);
        EXPECT_GE(big[2].count, 2000);
        EXPECT_LE(big[2].count, 5000);
        EXPECT_LE(int(big[0].item), 6);
        EXPECT_LE(int(big[1].item), 6);
    }
}

} // namespace

namespace
{

TEST_F(EggSmashBoardTest, FreePackIsAddedAndTheShopMovesOnAtTheTap)
{
    E* board = open();
    tapNode(board->button(2));
    stepFrames(2);
    auto* shop = dynamic_cast<LayerEggSmashShop*>(child(LayerEggSmashShop::kNameEntry));
    ASSERT_NE(shop, nullptr);
    stepSeconds(0.9);
    EXPECT_FALSE(shop->rowItem(1)->buyButton()->isEnabled()); // previews are not for sale
    tapNode(shop->itemNode()->buyButton());
    stepSeconds(1.4);
    shop->removeFromParent(); // closed during the slide
    // The shop is gone in the middle of its slide, yet the tickets and the next pack are both in
    // the store, so neither waits for the animation.
    E::unloadConfig();
    EXPECT_EQ(E::getTickets(), 15);
    EXPECT_EQ(E::getShopIndex(), 1);

    // Reopened, the top row is pack 1; a second tap cannot take pack 0 again.
    tapNode(board->button(2));
    stepSeconds(1.0);
    shop = dynamic_cast<LayerEggSmashShop*>(child(LayerEggSmashShop::kNameEntry));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->itemNode()->packIndex, 1);
}

TEST_F(EggSmashBoardTest, LevelWonPanelBanksTheTicketsAndFillsThroughASmash)
{
    store("8*1");
    // The count is shared by the whole program and not held by a node, so it is set back to 0 at
    // the end for the tests that follow.
    NodeEggSmashTicket::count = 5;
    auto* win = LayerEggSmashWin::create();
    scene()->addChild(win, 10, getTableString(LayerEggSmashWin::kNameEntry));
    E::unloadConfig();
    EXPECT_EQ(E::getTickets(), 13);
    // 8 of 10 tickets is 80 %. With the 5 new ones there are 13, which is one smash and 3 left
    // over, so the bar ends at 30 %.
    EXPECT_FLOAT_EQ(win->percentBefore(), 80);
    EXPECT_FLOAT_EQ(win->percentAfter(), 30);
    EXPECT_FALSE(win->badge()->isVisible());
    EXPECT_EQ(win->progressText()->text(), "8/10");
    // Just before the bar is full. It has to run up to the end first and only then start again
    // from empty towards 30, so a value above 90 shows that it does not simply sink from 80.
    stepSeconds(0.5 + 0.2 - 0.02);
    EXPECT_GT(win->bar()->percent(), 90);
    stepSeconds(0.04 + 0.3);
    EXPECT_NEAR(win->bar()->percent(), 30, 0.5);
    stepSeconds(0.1);
    EXPECT_EQ(win->runsText()->text(), "1");
    EXPECT_EQ(win->progressText()->text(), "3/10");
    EXPECT_TRUE(win->badge()->isVisible());
    NodeEggSmashTicket::count = 0;
}

TEST_F(EggSmashBoardTest, IconBadgeCountsSmashesAndItsTapOpensTheBoardOnce)
{
    auto* icon = NodeEggSmashIcon::create();
    scene()->addChild(icon);
    store("9*1");
    // The icon follows the stored state about once a second, so each change is given slightly more
    // than that before it is checked.
    stepSeconds(1.05);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FALSE(icon->badge()->isVisible());
    store("20*1");
    stepSeconds(1.05);
    EXPECT_TRUE(icon->badge()->isVisible());
    // 20 tickets at ten a smash make 2; with 9 tickets there was no badge at all.
    EXPECT_EQ(icon->badgeText()->text(), "2");
    for (int tap = 0; tap < 2; ++tap)
    {
        tapNode(icon->childByName("Button"));
        stepFrames(2);
    }
    int boards = 0;
    // The children are counted by name, because childByName would give one match and hide a second
    // board.
    for (const auto& c : scene()->children())
        boards += c->name() == getTableString(E::kNameEntry) ? 1 : 0;
    EXPECT_EQ(boards, 1);
    EventScheduler::setEventEndTime(EActivitiesType::EggSmash, getGameTime() - 1);
    stepSeconds(1.05);
    EXPECT_FALSE(icon->isVisible());
}

TEST_F(EggSmashBoardTest, ATicketFlownFrom640PointsLandsInHalfASecondWithItsTrail)
{
    auto* hud = eng::Node::create();
    scene()->addChild(hud);
    auto* holder = eng::Node::create();
    holder->setPosition(100, 100);
    hud->addChild(holder);
    auto* counter = NodeEggSmashTicket::create();
    NodeEggSmashTicket::count = 0;
    counter->setNodes(holder, hud);
    EXPECT_TRUE(holder->isVisible());
    // The start is 640 points to the right of the holder, passed as a world position: with the
    // holder at (100, 100) that is (740, 100). The count rises at the start of the flight, not at
    // the landing.
    counter->flyTicket(holder->toWorld({640, 0}), 3);
    EXPECT_EQ(NodeEggSmashTicket::count, 3);
    int trails = 0;
    eng::Node* ticket = nullptr;
    for (const auto& c : holder->children())
    {
        trails += dynamic_cast<eng::Particles*>(c.get()) != nullptr ? 1 : 0;
        // The flying ticket and its particle trail are both children of the holder and are told
        // apart by their type.
        if (dynamic_cast<eng::ui::LayoutRoot*>(c.get()))
            ticket = c.get();
    }
    EXPECT_EQ(trails, 1);
    ASSERT_NE(ticket, nullptr);
    // Keeps the ticket alive past its removal, so that its parent can still be checked at the end.
    eng::Ptr<eng::Node> kept = ticket;
    stepSeconds(0.45);
    EXPECT_TRUE(ticket->isVisible());
    EXPECT_EQ(counter->ticketsInFlight(), 1);
    // The two checks, at 0.45 s and 0.55 s, stand on either side of the half second. Landing hides
    // the ticket and starts the counter's timeline; the node itself is removed a little later.
    stepSeconds(0.1);
    EXPECT_FALSE(ticket->isVisible());
    EXPECT_EQ(counter->ticketsInFlight(), 0);
    ASSERT_NE(counter->timeline(), nullptr);
    EXPECT_TRUE(counter->timeline()->isPlaying());
    stepSeconds(0.4);
    EXPECT_EQ(ticket->parent(), nullptr);
    const auto* label = eng::ui::child<eng::ui::Text>(eng::ui::child<eng::Node>(holder, getTableString(146)), "Text");
    EXPECT_EQ(label->text(), "x3");
    NodeEggSmashTicket::count = 0;
}

} // namespace
