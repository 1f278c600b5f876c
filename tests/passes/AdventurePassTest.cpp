// The adventure pass: the defaults of a run, the task draw and tables, the tier conversions and
// their stage rules, the pending progress committed by the map icon (once, cut to the target,
// dropped by a lost level), the pass layer playing a completed task, the claims (reached tiers
// only, claimed and paid in one write, the stage change), the rewards popup's chest rule and a
// popup removed mid-flight, the purchases through the poll, and damaged stored lists.

#include "src/merge/LayerMergeEntry.h"
#include "src/merge/MergeConfig.h"
#include "src/passes/LayerAdventurePass.h"

#include "src/cardgame/CardNode.h"
#include "src/cardgame/LayerLevelLose.h"
#include "src/core/StarList.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/LayerGiftReward.h"
#include "src/core/NodeCoins.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/passes/LayerAdventurePassBuy.h"
#include "src/passes/LayerAdventurePassBuyComplete.h"
#include "src/passes/LayerAdventurePassRewards.h"
#include "src/passes/NodeAdventurePassIcon.h"
#include "tests/passes/PassScreenTest.h"

#include "engine/base/Random.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Reach.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBoxes.h"
#include "platform/NativeHandlers.h"

#include <set>
#include <string>
#include <vector>

namespace
{

using Pass = LayerAdventurePass;
using Icon = NodeAdventurePassIcon;
using T = AdventurePassType;

class AdventurePassTest : public testing_support::PassScreenTest
{
protected:
    void SetUp() override
    {
        PassScreenTest::SetUp();
        resetStatics();
        // The welcome pack bought and the level quest's guide seen: either would come first in
        // the map's start chain.
        store().setInt("WelcomePack", 2);
        store().setInt("level_quest", 1);
    }
    void TearDown() override
    {
        LevelLoopTest::TearDown();
        resetStatics();
    }
    static void resetStatics()
    {
        Pass::unloadConfig();
        Pass::tempAddCount_2.fill(0);
        Icon::tempAddCount.fill(0);
        Icon::willLayer = false;
        Icon::bShowLayerAdventurePass = false;
        LayerAdventurePassRewards::rewardMode = 0;
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    static int count(GameItem item) { return GameItemStore::getCount(item); }
    /// The event running for two more days, its run started, tasks valid for five more hours.
    static void startPass()
    {
        EventScheduler::setEventEndTime(EActivitiesType::AdventurePass, getGameTime() + 172800);
        Pass::reset();
        store().setDouble(Pass::kRefreshKey, double(getGameTime()) + 18000);
        Pass::endRefreshTime = -1;
    }
    static void setList(const std::vector<int>& slots)
    {
        std::string text;
        for (size_t i = 0; i < slots.size(); ++i)
            text += (i ? "*" : "") + std::to_string(slots[i]);
        store().setString(Pass::kConfigKey, text);
        Pass::unloadConfig();
    }
    /// One slot of the stored list changed, the others kept.
    static void setSlot(int index, int value)
    {
        std::vector<int> slots = StarList::parse(store().getString(Pass::kConfigKey), Pass::kConfigCount).values;
        slots[size_t(index)] = value;
        setList(slots);
    }
    static std::string passName() { return getTableString(Pass::kNodeNameEntry); }
    Pass* openPass(SceneMain* map)
    {
        SceneMain::showStartPopup(22);
        stepFrames(1);
        return map->childAs<Pass>(passName());
    }
    /// A player who has seen the merge icon's, the quest icon's and the pass's guides: none is up.
    static void seenGuides()
    {
        store().setInt("merge_guide", 3);
        store().setInt("monthly_guide", 2);
        Pass::setGuideStep(6);
    }
    template <class P> static P* findChild(eng::Node* parent)
    {
        for (const auto& child : parent->children())
            if (auto* found = dynamic_cast<P*>(child.get()))
                return found;
        return nullptr;
    }
};

TEST_F(AdventurePassTest, AResetStartsStageOneWithTheDefaultTasksAndKeepsTheGuideStep)
{
    setList(std::vector<int>(42, 7));
    Pass::reset();
    const std::vector<int> head = {2, 1, 1, 0, 7, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0};
    for (size_t i = 0; i < head.size(); ++i)
        EXPECT_EQ(Pass::getConfig(int(i)), head[i]) << "slot " << i;
    for (int i = 16; i < 42; ++i)
        EXPECT_EQ(Pass::getConfig(i), 0) << "slot " << i;
    // Stored at once, and no task drawn: the refresh time is left alone.
    Pass::unloadConfig();
    EXPECT_EQ(Pass::getConfig(4), 7);
    EXPECT_EQ(Pass::getTaskKind(2), 2);
    EXPECT_FALSE(store().has(Pass::kRefreshKey));
}

TEST_F(AdventurePassTest, TheDrawSkipsTheOtherSlotsKindsAndTheTablesGiveTargetsAndPoints)
{
    startPass();
    Pass::setTaskKind(1, 3);
    Pass::setTaskKind(2, 7);
    const int candidates[11] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12};
    for (uint32_t seed : {1u, 2u, 3u, 17u, 400u, 9999u})
    {
        eng::random::seed(seed);
        const int r = eng::random::next();
        eng::random::seed(seed);
        EXPECT_EQ(Pass::drawTaskKind(0), candidates[r % 11]) << "seed " << seed;
    }

    struct Case
    {
        int kind, level, target, points, textIndex;
    };
    for (const Case c : {Case{8, 2, 4000, 120, 20}, Case{11, 0, 1, 40, 25}, Case{0, 0, 1, 10, 0},
                         Case{12, 2, 3, 45, 30}, Case{2, 2, 0, 0, 0}, Case{40, 0, 0, 0, 0}, Case{-3, 1, 0, 0, 0}})
    {
        SCOPED_TRACE(std::to_string(c.kind) + " at level " + std::to_string(c.level));
        setList({2, 1, 1, 0, 0, 0, 0, 0, 0, 0, c.kind, 1, 2, c.level});
        EXPECT_EQ(Pass::getTaskTarget(0), c.target);
        EXPECT_EQ(Pass::getTaskPoints(0), c.points);
        EXPECT_EQ(Pass::getTaskTextIndex(0), c.textIndex);
        EXPECT_EQ(Pass::getTaskIcon(0).empty(), c.kind < 0 || c.kind > 12);
    }
}

TEST_F(AdventurePassTest, TierPointsTurnIntoTiersByTheStageRules)
{
    startPass();
    // Without animation: 20 and 40 paid from 65.
    setSlot(6, 65); // banked points
    Pass::convertTierPoints();
    EXPECT_EQ(Pass::getTierCount(), 3);
    EXPECT_EQ(Pass::getBankedPoints(), 5);
    EXPECT_EQ(Pass::getBarPoints(), 5);

    // Banked with a task: stage 1 stops at tier 10 and drops what lies beyond.
    Pass::setTierCount(9);
    Pass::setBarPoints(0);
    std::vector<Pass::TierStep> steps = Pass::bankTaskPoints(5000);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(steps[0].reached);
    EXPECT_EQ(Pass::getTierCount(), 10);
    EXPECT_TRUE(Pass::isStageOneFinished());
    EXPECT_TRUE(Pass::bankTaskPoints(5000).empty());
    EXPECT_EQ(Pass::getTierCount(), 10);
    EXPECT_EQ(Pass::getBonusChests(), 0);

    // Stage 2 beyond tier 10: each 1000 points a tier and a chest, written at once.
    setList({2, 2, 10, 0, 0, 1, 0, 0, 0, 0, 0, 1, 2});
    steps = Pass::bankTaskPoints(2500);
    EXPECT_EQ(steps.size(), 3u);
    Pass::unloadConfig();
    EXPECT_EQ(Pass::getTierCount(), 12);
    EXPECT_EQ(Pass::getBonusChests(), 2);
    EXPECT_EQ(Pass::getBarPoints(), 500);
    EXPECT_EQ(Pass::getBankedPoints(), 500);
    // A chest counts on the badge only with VIP.
    const int withVip = Pass::getClaimableCount();
    Pass::setVipIndex(0);
    EXPECT_EQ(withVip - Pass::getClaimableCount(), 10 + 2);
}

TEST_F(AdventurePassTest, TheMapIconCommitsPendingProgressOnceCutToTheTarget)
{
    startPass(); // kinds 0 (target 1), 1 (target 5), 2 (target 20)
    Pass::reportTask(T::WinLevel);
    Pass::reportTask(T::WinLevel); // beyond the target
    Pass::reportSuitPlayed(2);     // kind 2 and kind 9 (not a task)
    Pass::reportSuitPlayed(1);     // neither a task
    EXPECT_EQ(Icon::tempAddCount, (std::array<int, 3>{2, 0, 1}));

    SceneMain* map = runMap(40, EnterLevelFromType::LevelWon);
    Icon* icon = map->adventurePassIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(Pass::getTaskCount(0), 1);
    EXPECT_EQ(Pass::getTaskCount(2), 1);
    EXPECT_EQ(Pass::getTaskShownCount(0), 0);
    EXPECT_TRUE(Icon::isLayerPending());
    EXPECT_EQ(Icon::tempAddCount, (std::array<int, 3>{0, 0, 0}));
    // Two committed rows, one above the other; the panel holds both.
    EXPECT_FLOAT_EQ(icon->row(0).node->positionY(), 52.0f);
    EXPECT_FLOAT_EQ(icon->row(2).node->positionY(), 99.0f);
    EXPECT_FALSE(icon->row(1).node->isVisible());
    EXPECT_FLOAT_EQ(icon->panel()->contentSize().height, 133.5f);

    // The map built again before the rows played: nothing is committed twice.
    map = runMap(40, EnterLevelFromType::LevelWon);
    EXPECT_EQ(Pass::getTaskCount(0), 1);
    EXPECT_EQ(Pass::getTaskCount(2), 1);
    icon = map->adventurePassIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->rowsAnimating(), 0);
    // The completed task still opens the pass by itself, and the chain waits for it.
    EXPECT_TRUE(Icon::isLayerPending());
    stepSeconds(1.0);
    Pass* pass = map->childAs<Pass>(passName());
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(pass->isAnimating());
}

// A level played through its taps: each played normal card counts for its suit's and colour's
// tasks, and the stock cards left at the win for the stock task.
TEST_F(AdventurePassTest, ThePlayedCardsAndTheStockLeftFeedThePendingProgress)
{
    startPass();
    Pass::setTaskKind(0, int(T::PlaySuit0));
    Pass::setTaskKind(1, int(T::PlaySuits01));
    Pass::setTaskKind(2, int(T::StockLeft));
    runLevel(5);
    LayerCardTable* table = LayerCardTable::getInstance();
    ASSERT_NE(table, nullptr);
    int suit0 = 0, red = 0, moves = 0;
    while (!table->isWon() && moves++ < 400)
    {
        CardTableModel& model = table->model();
        if (LayerCardTable::isForbid || model.tableCards().empty())
        {
            stepSeconds(0.5);
            continue;
        }
        const CardRef card = model.findRemovableCard();
        if (card != kNoCard)
        {
            const int kind = model.card(card).data.t;
            suit0 += kind == 0 ? 1 : 0;
            red += kind == 0 || kind == 1 ? 1 : 0;
            tapNode(table->nodeOf(card)->touchWidget());
        }
        else if (!model.stockCards().empty())
            tapNode(table->nodeOf(model.stockCards().front())->touchWidget());
        else
            break;
        stepSeconds(0.5);
    }
    ASSERT_TRUE(table->isWon());
    EXPECT_GT(red, 0);
    EXPECT_EQ(Icon::tempAddCount[0], suit0);
    EXPECT_EQ(Icon::tempAddCount[1], red);
    EXPECT_EQ(Icon::tempAddCount[2], int(table->model().stockCards().size()));
}

TEST_F(AdventurePassTest, ALostLevelDropsItsPendingProgress)
{
    startPass();
    Pass::reportTask(T::WinLevels, 3);
    Pass::reportSuitPlayed(2);
    LevelData::setLevel(40);
    eng::Ptr<LayerLevelLose> popup(LayerLevelLose::create());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Icon::tempAddCount, (std::array<int, 3>{0, 0, 0}));
    runMap(40, EnterLevelFromType::LevelLeft);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(Pass::getTaskCount(s), 0);
    EXPECT_FALSE(Icon::isLayerPending());
}

// After a commit that completed task 0: the layer plays it to its target, banks its points with
// its new task in one write, flies the spark and fills the tier bar.
TEST_F(AdventurePassTest, ThePassLayerPaysACompletedTaskOnceAndDrawsItsNextTask)
{
    startPass();
    Pass::reportTask(T::WinLevel);
    SceneMain* map = runMap(40, EnterLevelFromType::LevelWon);
    stepSeconds(3.5); // the rows play, the panel closes, the layer opens by itself
    Pass* pass = map->childAs<Pass>(passName());
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(pass->isAnimating());
    EXPECT_TRUE(map->isTouchBlocked());
    stepSeconds(1.5);
    // Ten points banked at tier 1 (threshold 20), the slot re-drawn.
    EXPECT_EQ(Pass::getBankedPoints(), 10);
    EXPECT_EQ(Pass::getTaskCount(0), 0);
    EXPECT_NE(Pass::getTaskKind(0), Pass::getTaskKind(1));
    EXPECT_NE(Pass::getTaskKind(0), Pass::getTaskKind(2));
    stepSeconds(4);
    EXPECT_EQ(pass->tierLabel()->text(), "10/20");
    EXPECT_FLOAT_EQ(pass->tierBar()->percent(), 50.0f);
    EXPECT_FALSE(pass->isBusy());

    // Opened again: nothing is paid a second time.
    pass->removeFromParent();
    Icon::willLayer = false;
    pass = openPass(map);
    ASSERT_NE(pass, nullptr);
    EXPECT_FALSE(pass->isAnimating());
    stepSeconds(3);
    EXPECT_EQ(Pass::getBankedPoints(), 10);
    EXPECT_EQ(Pass::getTierCount(), 1);
}

TEST_F(AdventurePassTest, AnAnimatingLayerNeverCompletesATaskItsCountHasNotReached)
{
    startPass();
    // Slot 1 (target 5) stands unmoved at 4 of 5 while slot 0 completes.
    Pass::setTaskCount(1, 4);
    Pass::setTaskShownCount(1, 4);
    Pass::reportTask(T::WinLevel);
    SceneMain* map = runMap(40, EnterLevelFromType::LevelWon);
    stepSeconds(3.5);
    Pass* pass = map->childAs<Pass>(passName());
    ASSERT_NE(pass, nullptr);
    // Equal counts animate by a step of 1, but the bar stops at the count reached.
    EXPECT_EQ(Pass::tempAddCount_2[1], 1);
    stepSeconds(6);
    EXPECT_EQ(Pass::getTaskCount(1), 4);
    EXPECT_EQ(Pass::getTaskKind(1), 1);
    EXPECT_EQ(pass->taskRow(1).count->text(), "4/5");
    EXPECT_EQ(Pass::getBankedPoints(), 10);
}

TEST_F(AdventurePassTest, TierClaimsPayReachedTiersOnceAndTheLastStageOneClaimStartsStageTwo)
{
    startPass();
    seenGuides();
    SceneMain* map = quietMap(40, EnterLevelFromType::Launch);
    stepSeconds(0.4);
    Pass* pass = openPass(map);
    ASSERT_NE(pass, nullptr);
    stepSeconds(1);
    const int coins = NodeCoins::count();

    // Tier 1 is not reached at tier count 1: its tap pays nothing.
    const int wild7 = count(GameItem::UnlimitedStartBooster1);
    playerTap(pass->tier(1).free);
    stepSeconds(1);
    EXPECT_FALSE(Pass::isFreeClaimed(1));
    EXPECT_EQ(count(GameItem::UnlimitedStartBooster1), wild7);

    // Tier 0 pays 1000 coins at the tap, and only once.
    playerTap(pass->tier(0).free);
    EXPECT_TRUE(Pass::isFreeClaimed(0));
    EXPECT_EQ(NodeCoins::count(), coins + 1000);
    stepSeconds(1);
    playerTap(pass->tier(0).free);
    stepSeconds(1);
    EXPECT_EQ(NodeCoins::count(), coins + 1000);

    // A VIP tap without VIP opens the offer and claims nothing.
    playerTap(pass->tier(0).vip);
    stepFrames(2);
    EXPECT_FALSE(Pass::isVipClaimed(0));
    eng::Node* offer = map->childByName(getTableString(Pass::kBuyNodeNameEntry));
    ASSERT_NE(offer, nullptr);
    playerTap(dynamic_cast<eng::ui::Button*>(offer->seekByName(getTableString(50)))); // not bought: closed
    stepSeconds(1);
    EXPECT_EQ(map->childByName(getTableString(Pass::kBuyNodeNameEntry)), nullptr);

    // Every tier reached and all but the last reward claimed: its claim starts stage 2.
    Pass::setVipIndex(1);
    Pass::setTierCount(10);
    for (int i = 0; i < 10; ++i)
    {
        Pass::setFreeClaimed(i, 1);
        Pass::setVipClaimed(i, i == 9 ? 0 : 1);
    }
    dragIntoView(pass->tier(9).vip);
    playerTap(pass->tier(9).vip);
    stepSeconds(1);
    EXPECT_EQ(Pass::getStage(), 2);
    EXPECT_EQ(Pass::getTierCount(), 1);
    EXPECT_EQ(Pass::getVipIndex(), 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(Pass::isFreeClaimed(i) || Pass::isVipClaimed(i)) << "tier " << i;
}

TEST_F(AdventurePassTest, ClaimAllLeavesTheChestsAndAChestPaysItsPrize)
{
    startPass();
    setList({2, 2, 3, 1, 0, 1, 0, 0, 2, 0, 0, 1, 2});
    SceneMain* map = runMap(40, EnterLevelFromType::Launch);
    const int coins = NodeCoins::count();
    const int five = count(GameItem::StartBooster3);

    LayerAdventurePassRewards::rewardMode = 0;
    eng::Ptr<LayerAdventurePassRewards> all(LayerAdventurePassRewards::create());
    map->addChild(all.get());
    EXPECT_EQ(Pass::getBonusChests(), 2);
    // Tiers 0..2 of stage 2, free and VIP: coins 2000 + 10000, items 7 x15, 3 x4, 2 x2, 1 x2.
    EXPECT_EQ(NodeCoins::count(), coins + 12000);
    EXPECT_EQ(all->prizes().size(), 5u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Pass::isFreeClaimed(i) && Pass::isVipClaimed(i));
    EXPECT_FALSE(Pass::isFreeClaimed(3));

    // A chest whose draw is the first prize: 15000 coins, one chest taken.
    for (uint32_t seed = 1; seed < 100; ++seed)
    {
        eng::random::seed(seed);
        if (eng::random::next() % 4 != 0)
            continue;
        eng::random::seed(seed);
        LayerAdventurePassRewards::rewardMode = 1;
        eng::Ptr<LayerAdventurePassRewards> chest(LayerAdventurePassRewards::create());
        ASSERT_EQ(chest->prizes().size(), 1u);
        EXPECT_EQ(chest->prizes()[0].item, GameItem::Coins);
        EXPECT_EQ(chest->prizes()[0].count, 15000);
        EXPECT_EQ(Pass::getBonusChests(), 1);
        EXPECT_EQ(NodeCoins::count(), coins + 12000 + 15000);
        EXPECT_EQ(count(GameItem::StartBooster3), five);
        return;
    }
    FAIL() << "no seed draws the first prize";
}

TEST_F(AdventurePassTest, ARewardsPopupRemovedMidFlightNeitherLosesNorDoublesItsPrizes)
{
    startPass();
    Pass::setTierCount(3); // tiers 0..2 of stage 1: 1000 coins, 7 x10, 2 x1
    SceneMain* map = runMap(40, EnterLevelFromType::Launch);
    const int coins = NodeCoins::count();
    const int undo = count(GameItem::Undo);
    auto* popup = LayerAdventurePassRewards::create();
    map->addChild(popup, 5);
    EXPECT_EQ(NodeCoins::count(), coins + 1000);
    EXPECT_EQ(count(GameItem::Undo), undo + 1);
    stepSeconds(0.7);
    playerTap(popup->claimButton());
    stepSeconds(0.2);
    popup->removeFromParent();
    stepSeconds(3);
    EXPECT_EQ(NodeCoins::count(), coins + 1000);
    EXPECT_EQ(count(GameItem::Undo), undo + 1);
    EXPECT_EQ(NodeCoins::shownCount(), NodeCoins::count());
    // Nothing is left to claim a second time.
    EXPECT_TRUE(Pass::claimAllTiers().empty());
}

TEST_F(AdventurePassTest, BoughtProductsOpenTheVipTrackAndTheBoughtPopup)
{
    installJavaReportHandlers();
    startPass();
    seenGuides();
    SceneMain* map = quietMap(40, EnterLevelFromType::Launch);
    Pass* pass = openPass(map);
    ASSERT_NE(pass, nullptr);
    playerTap(pass->button(3));
    stepFrames(2);
    auto* buy = map->childAs<LayerAdventurePassBuy>(getTableString(Pass::kBuyNodeNameEntry));
    ASSERT_NE(buy, nullptr);
    eng::Ptr<LayerAdventurePassBuy> keep(buy); // its close may end within the purchase's second
    EXPECT_EQ(buy->priceText()->text(), "$4.99");

    ASSERT_TRUE(platform::notifyItemBought(85));
    stepSeconds(1.05);
    EXPECT_EQ(Pass::getConfig(3), 1);
    EXPECT_EQ(Pass::getConfig(5), 1);
    EXPECT_NE(findChild<LayerAdventurePassBuyComplete>(map), nullptr);
    EXPECT_TRUE(buy->isClosing());

    // Product 86 on a fresh list: the VIP track only.
    Pass::reset();
    ASSERT_TRUE(platform::notifyItemBought(86));
    stepSeconds(1.05);
    EXPECT_EQ(Pass::getConfig(3), 0);
    EXPECT_EQ(Pass::getConfig(5), 1);

    // The stage-2 offer asks for the stage-2 product.
    setList({2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2});
    eng::Ptr<LayerAdventurePassBuy> offer(LayerAdventurePassBuy::create());
    map->addChild(offer.get(), 5);
    EXPECT_EQ(offer->priceText()->text(), "$9.99");
    clearSent();
    playerTap(dynamic_cast<eng::ui::Button*>(offer->seekByName("BuyButton")));
    EXPECT_EQ(sentMessages(), std::vector<int>{136});
    EXPECT_EQ(Pass::getVipIndex(), 0);
}

// Each state of the pass shows its own captions, as the player meets them by touch: without VIP
// the offer's, the rewards view's claim after its tab, with VIP (bought through the offer) the VIP
// claim, whose tap claims both tracks of every reached tier.
TEST_F(AdventurePassTest, EachStateShowsTheTextsOfItsOwnWidgetsOnly)
{
    installJavaReportHandlers();
    startPass();
    seenGuides();
    Pass::setTierCount(2);
    SceneMain* map = quietMap(40, EnterLevelFromType::Launch);
    stepSeconds(0.4);
    touchTap(find("MapRoot/panel_44/NodeAdventurePassIcon/Button"));
    stepFrames(1);
    Pass* pass = map->childAs<Pass>(passName());
    ASSERT_NE(pass, nullptr);
    stepSeconds(1);
    const auto shown = [&]
    {
        std::set<std::string> texts;
        for (const eng::ui::TextBox& box : eng::ui::drawnTexts(pass))
            texts.insert(box.label->string());
        return texts;
    };
    const std::vector<std::string> captions = {"Tasks",   "Rewards",          "Claim All", "Get VIP",
                                               "Buy Now", "Congratulations!", "Collect"};
    const auto expectCaptions = [&](const std::set<std::string>& expected, const char* state)
    {
        const std::set<std::string> texts = shown();
        for (const std::string& caption : captions)
            EXPECT_EQ(texts.count(caption), expected.count(caption)) << caption << " in " << state;
        EXPECT_TRUE(texts.count("Free") && texts.count("VIP") && texts.count("New tasks in")) << state;
        EXPECT_TRUE(eng::ui::overlappingTexts(eng::ui::drawnTexts(pass)).empty()) << state;
    };
    expectCaptions({"Tasks", "Get VIP", "Buy Now"}, "the tasks view without VIP");

    playerTap(pass->button(5));
    stepSeconds(0.5);
    ASSERT_EQ(pass->viewFlag(), 0);
    expectCaptions({"Rewards", "Claim All", "Get VIP", "Buy Now"}, "the rewards view without VIP");

    // The offer's buy button, the store's report of product 85 and the bought popup's close.
    playerTap(pass->button(3));
    stepFrames(2);
    eng::Node* offer = map->childByName(getTableString(Pass::kBuyNodeNameEntry));
    ASSERT_NE(offer, nullptr);
    clearSent();
    playerTap(dynamic_cast<eng::ui::Button*>(offer->seekByName("BuyButton")));
    EXPECT_EQ(sentMessages(), std::vector<int>{135});
    ASSERT_TRUE(platform::notifyItemBought(85));
    stepSeconds(1.05);
    auto* bought = findChild<LayerAdventurePassBuyComplete>(map);
    ASSERT_NE(bought, nullptr);
    playerTap(dynamic_cast<eng::ui::Button*>(bought->seekByName("OkButton")));
    stepSeconds(1);
    ASSERT_TRUE(Pass::hasVip());
    expectCaptions({"Rewards", "Congratulations!", "Collect"}, "the rewards view with VIP");

    // The VIP claim: both tracks of tiers 0 and 1 claimed in the store, then nothing to collect.
    playerTap(pass->button(3));
    stepSeconds(1);
    Pass::unloadConfig();
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Pass::isFreeClaimed(i) && Pass::isVipClaimed(i)) << "tier " << i;
    EXPECT_FALSE(Pass::isFreeClaimed(2));
    auto* rewards = findChild<LayerAdventurePassRewards>(map);
    ASSERT_NE(rewards, nullptr);
    stepSeconds(0.7);
    playerTap(rewards->claimButton());
    stepSeconds(3);
    ASSERT_EQ(findChild<LayerAdventurePassRewards>(map), nullptr);
    expectCaptions({"Rewards", "Congratulations!"}, "the rewards view with every VIP reward claimed");
}

// The icon's step on the map, step 1 as the layer's task animations start, and the catcher's tag
// 26 asking the layer for steps 2, 3 and 4; step 5 claims the first free tier.
TEST_F(AdventurePassTest, TheGuideGoesFromTheIconThroughTheLayersStepsOnTag26)
{
    startPass();
    // The merge icon's and the quest icon's steps come before the pass's.
    store().setInt("merge_guide", 3);
    store().setInt("monthly_guide", 2);
    // The merge event runs and its welcome was shown: it would come first in the start chain.
    store().setInt("card_level", 40);
    LayerMergeEntry::getSecondsLeft();
    MergeConfig::set(EMergeConfig::WelcomeShown, 1);
    SceneMain* map = runMap(40, EnterLevelFromType::Launch);
    stepSeconds(1);
    EXPECT_EQ(Pass::getGuideStep(), 1);
    TutorialGuideLayer* overlay = TutorialGuideLayer::instance;
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    // The player taps the icon the guide points at; its catcher passes the tap on to the icon.
    touchTap(find("MapRoot/panel_44/NodeAdventurePassIcon/Button"));
    stepFrames(1);
    auto* pass = map->childAs<Pass>(passName());
    ASSERT_NE(pass, nullptr);
    stepSeconds(0.8);
    EXPECT_EQ(Pass::getGuideStep(), 2);
    const auto tapGuide = [&]
    {
        ASSERT_TRUE(overlay->isVisible());
        EXPECT_EQ(overlay->tapCatcher()->tag(), 26);
        touchTap(overlay->tapCatcher());
    };
    for (int step = 3; step <= 5; ++step)
    {
        tapGuide();
        EXPECT_EQ(Pass::getGuideStep(), step);
    }
    EXPECT_EQ(pass->viewFlag(), 0);
    const int coins = NodeCoins::count();
    tapGuide();
    EXPECT_TRUE(Pass::isFreeClaimed(0));
    EXPECT_EQ(NodeCoins::count(), coins + 1000);
}

// The gift popup closing while the pass waits to open asks the map for popup 22, not the chain.
TEST_F(AdventurePassTest, TheGiftPopupsCloseOpensThePendingPass)
{
    startPass();
    SceneMain* map = runMap(40, EnterLevelFromType::LevelWon);
    stepSeconds(1);
    Icon::willLayer = true;
    LayerGiftReward* gift = LayerGiftReward::create();
    ASSERT_NE(gift, nullptr);
    map->addChild(gift, 2, LayerGiftReward::childName());
    gift->addReward(GameItem::Coins, 10, {640, 360});
    gift->show();
    stepSeconds(0.5); // the popup opens
    touchTap(gift->collectButton());
    stepSeconds(1.2);
    EXPECT_NE(map->childAs<Pass>(passName()), nullptr);
}

TEST_F(AdventurePassTest, DamagedListsOpenTheLayerAndTheIcon)
{
    for (const char* text : {"1*0", "2*0*0*0*0*0*0*0*0*0*40*40*40*9*9*9*999*-5*3", "garbage", "2*2*-4*0*0*1"})
    {
        SCOPED_TRACE(text);
        EventScheduler::setEventEndTime(EActivitiesType::AdventurePass, getGameTime() + 172800);
        store().setString(Pass::kConfigKey, text);
        store().setDouble(Pass::kRefreshKey, double(getGameTime()) + 18000);
        Pass::unloadConfig();
        Icon::tempAddCount = {3, 3, 3};
        SceneMain* map = runMap(40, EnterLevelFromType::LevelWon);
        ASSERT_NE(map->adventurePassIcon(), nullptr);
        Pass::getClaimableCount();
        Pass* pass = openPass(map);
        ASSERT_NE(pass, nullptr);
        stepSeconds(4);
        EXPECT_GE(Pass::getStage(), 1);
        EXPECT_GE(Pass::getTierThreshold(), 0);
        resetStatics();
    }
}

} // namespace
