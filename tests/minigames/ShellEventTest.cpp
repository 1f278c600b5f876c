// The shell floors on the real store and the stepped stage: the start and its coin price, the
// pick's ghost rules, revive prices, the stored collected counts, the reward bar's layout, the top's
// claim, the map icon and the level-won widget.

#include "src/cardgame/LayerGameScreen.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/NodeCoins.h"
#include "src/core/SceneBase.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerShellEvent.h"
#include "src/minigames/NodeShellIcon.h"
#include "src/minigames/NodeShellTicket.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{

using L = LayerShellEvent;

class ShellEventTest : public testing_support::LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        EventScheduler::unloadEventConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::Shell, getGameTime() + 100000);
    }
    void TearDown() override
    {
        eng::Stage::instance().reset();
        EventScheduler::unloadEventConfigs();
        LevelLoopTest::TearDown();
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    static void setCoins(int n) { CoinBalance::addCoins(n - CoinBalance::count()); }
    static void run(int floor, int ghost, const std::string& rewards = {})
    {
        store().setInt("shell_floor", floor);
        store().setInt("ghost_floor", ghost);
        store().setInt("treat_idx", 0);
        store().setString("shell_rewards", rewards);
    }
    LayerShellEvent* open()
    {
        LayerShellEvent* layer = L::create();
        scene()->addChild(layer, 1, L::kRootName);
        stepSeconds(1.0);
        return layer;
    }
    static std::string counts(std::initializer_list<std::pair<int, int>> set)
    {
        std::array<int, L::kKinds> c{};
        for (auto [k, n] : set)
            c[size_t(k)] = n;
        std::string s;
        for (int k = 0; k < L::kKinds; ++k)
            s += (k ? "*" : "") + std::to_string(c[size_t(k)]);
        return s;
    }
};

// A start with 7 tickets costs 6,000 coins and spends all tickets; 5,999 coins post the coin store
// and change nothing. 12 stored tickets read as 10, a level adds one to the read value, a start
// spends them all.
TEST_F(ShellEventTest, AStartPaysForMissingTicketsAndSpendsThemAll)
{
    int stores = 0;
    eng::Notifications::instance().addObserver(this, SceneBase::kShowCoinsStoreNotification, [&] { ++stores; });
    run(-1, -1);
    store().setInt("shell_ticket", 7);
    setCoins(5999);
    LayerShellEvent* layer = open();
    tapNode(layer->mainButton());
    stepFrames(1);
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(store().getInt("shell_ticket"), 7);
    EXPECT_EQ(L::getFloor(), -1);

    setCoins(6000);
    tapNode(layer->mainButton());
    stepFrames(1);
    EXPECT_EQ(NodeCoins::count(), 0);
    EXPECT_EQ(store().getInt("shell_ticket"), 0);
    EXPECT_EQ(store().getInt("shell_floor"), 0);
    EXPECT_EQ(store().getInt("ghost_floor"), -1);
    EXPECT_EQ(store().getInt("treat_idx"), 0);
    eng::Notifications::instance().removeAllObservers(this);

    store().setInt("shell_ticket", 12);
    EXPECT_EQ(L::getTickets(), 10);
    EXPECT_EQ(L::startPrice(), 0);
    L::addTickets(1);
    EXPECT_EQ(store().getInt("shell_ticket"), 11);
}

// The ghost: never under the pick on floors 0..3; on floor 25 right after a ghost on 23 it is
// forced under the pick exactly when the threshold comes out at 2, and off the pick otherwise.
TEST_F(ShellEventTest, TheGhostKeepsOffTheFirstFloorsAndIsForcedAfterEnoughFloors)
{
    for (int floor = 0; floor <= 3; ++floor)
        for (uint32_t seed = 1; seed <= 40; ++seed)
        {
            run(floor, -1);
            eng::random::seed(seed);
            const L::Pick pick = L::drawPick(int(seed % 4), getGameTime() + int(seed));
            ASSERT_NE(pick.kind(), L::kGhost) << floor << " " << seed;
            ASSERT_EQ(pick.shellKinds[size_t(pick.ghostShell)], L::kGhost);
        }
    int forced = 0, spared = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        run(25, 23);
        eng::random::seed(seed);
        const L::Pick pick = L::drawPick(2, getGameTime() + int(seed));
        if (pick.kind() == L::kGhost)
        {
            ++forced;
            EXPECT_EQ(pick.ghostFloor, 25);
        }
        else
        {
            ++spared;
            EXPECT_EQ(pick.ghostFloor, 23);
        }
    }
    EXPECT_GT(forced, 10);
    EXPECT_GT(spared, 25);
}

// Revives: the first is free, the next two cost 15,000, later ones 35,000; a damaged "treat_idx"
// below 0 reads as the free first revive.
TEST_F(ShellEventTest, RevivePricesByRevivesBought)
{
    struct Case
    {
        int stored;
        int price;
    };
    for (const Case& c :
         {Case{0, 0}, Case{1, 15000}, Case{2, 15000}, Case{3, 35000}, Case{10, 35000}, Case{99, 35000}, Case{-3, 0}})
    {
        store().setInt("treat_idx", c.stored);
        EXPECT_EQ(L::revivePrice(), c.price) << c.stored;
    }
}

// A pick that finds a reward writes it with the floor it lifts the run to, so a store reopened in
// the seconds before the sequence ends keeps both; a short "shell_rewards" loads as zeros.
TEST_F(ShellEventTest, APickedRewardIsStoredWithTheFloorItReaches)
{
    run(2, -1, "1*2*3");
    LayerShellEvent* layer = open();
    for (int k = 0; k < L::kKinds; ++k)
        ASSERT_EQ(layer->counts()[size_t(k)], 0);
    tapNode(layer->shellButton(1));
    stepSeconds(1.2);
    EXPECT_EQ(store().getInt("shell_floor"), 3);
    int sum = 0;
    for (const std::string& piece : splitString(store().getString("shell_rewards", ""), "*", false))
        sum += parseIntLikeAtoi(piece);
    EXPECT_EQ(sum, 1);
    layer->removeFromParent();
    LayerShellEvent* reopened = open();
    int reloaded = 0;
    for (int c : reopened->counts())
        reloaded += c;
    EXPECT_EQ(reloaded, 1);
}

// The reward bar: four kinds at -128, -43, 42 and 127 on y -150; eight kinds in a row of six at
// y -115 from -213 to 212 and two at y -185 (-43 and 42). The tower's scroll by floor.
TEST_F(ShellEventTest, TheRewardBarAndTheTowerFollowTheirLayout)
{
    run(5, 3, counts({{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    LayerShellEvent* layer = open();
    const float four[] = {-128, -43, 42, 127};
    int n = 0;
    for (int k = 1; k <= 4; ++k, ++n)
    {
        EXPECT_FLOAT_EQ(layer->barIcon(k)->positionX(), four[n]) << k;
        EXPECT_FLOAT_EQ(layer->barIcon(k)->positionY(), -150) << k;
    }
    EXPECT_FALSE(layer->barIcon(0)->isVisible());
    EXPECT_FLOAT_EQ(layer->tower()->innerPosition().y, -105);
    layer->removeFromParent();

    run(24, 20, counts({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}));
    layer = open();
    for (int k = 0; k < 6; ++k)
    {
        EXPECT_FLOAT_EQ(layer->barIcon(k)->positionX(), -213.0f + 85.0f * float(k)) << k;
        EXPECT_FLOAT_EQ(layer->barIcon(k)->positionY(), -115) << k;
    }
    EXPECT_FLOAT_EQ(layer->barIcon(6)->positionX(), -43);
    EXPECT_FLOAT_EQ(layer->barIcon(7)->positionX(), 42);
    EXPECT_FLOAT_EQ(layer->barIcon(7)->positionY(), -185);
    EXPECT_FLOAT_EQ(layer->tower()->innerPosition().y, -850);
    EXPECT_EQ(L::towerY(4), 0);
}

// At the top with no coin picks the claim pays 101,500 coins, with the other kinds, and ends the
// run; the reward dialog lists the coins as 100000.
TEST_F(ShellEventTest, TheTopsClaimPaysTheBonusWithTheRaisedCoinCount)
{
    run(30, 26, counts({{2, 2}}));
    setCoins(0);
    LayerShellEvent* layer = open();
    stepSeconds(1.0);
    tapNode(layer->mainButton());
    stepFrames(1);
    eng::Node* dialog = layer->childByName(L::kRewardName);
    ASSERT_NE(dialog, nullptr);
    eng::Node* coinIcon = dialog->childByTag(100);
    ASSERT_NE(coinIcon, nullptr);
    auto* label = eng::ui::findAs<eng::ui::Text>(coinIcon->seekByName("Node1"), "Text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "100000");
    const int boosters = GameItemStore::getCount(GameItem(2));
    tapNode(dialog->seekByName("button_2"));
    stepFrames(1);
    EXPECT_EQ(NodeCoins::count(), 101500);
    EXPECT_EQ(GameItemStore::getCount(GameItem(2)) - boosters, 2);
    EXPECT_EQ(L::getFloor(), -1);
    EXPECT_EQ(store().getString("shell_rewards", ""), counts({}));
    stepSeconds(2.0);
    EXPECT_EQ(layer->childByName(L::kRewardName), nullptr);
}

// The icon counts days from one day on and hides after the end.
TEST_F(ShellEventTest, TheIconsCountdownAndItsEnd)
{
    EventScheduler::setEventEndTime(EActivitiesType::Shell, getGameTime() + 259200);
    NodeShellIcon* icon = NodeShellIcon::create();
    scene()->addChild(icon);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->label()->text(), "3d 00:00:00");
    EventScheduler::setEventEndTime(EActivitiesType::Shell, getGameTime() - 1);
    icon->updateView();
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(icon->label()->text(), "00:00:00");
}

// A won level with 9 tickets stores 10 and shows the widget; with 10 it adds none and shows none.
TEST_F(ShellEventTest, AWonLevelAddsATicketUpToTenWithItsWidget)
{
    for (int tickets : {9, 10})
    {
        SCOPED_TRACE(tickets);
        store().setInt("shell_ticket", tickets);
        SceneGameDirect* level = runLevel(40 + tickets);
        LayerLevelWin* won = LayerLevelWin::create();
        level->screen()->addChild(won, 3, getTableString(LayerLevelWin::kChildNameEntry));
        won->updateView();
        EXPECT_EQ(store().getInt("shell_ticket"), 10);
        EXPECT_EQ(won->childByName(getTableString(1966)) != nullptr, tickets == 9);
    }
}

} // namespace
