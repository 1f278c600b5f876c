// The level scene on the headless stage: the deal of a generated level, taps through the touch
// dispatch, a level played to its win, and the way back to the map when a level cannot be read.

#include "src/cardgame/LayerCardTable.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Widget.h"
#include "src/cardgame/CardNode.h"
#include "src/cardgame/LayerGameScreen.h"
#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/SceneGameDirect.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameConfig.h"
#include "src/core/NodeLevelQuest.h"
#include "src/core/StringTable.h"
#include "tests/common/GameTest.h"

#include <algorithm>

namespace
{

class LayerCardTableTest : public testing_support::GameTest
{
protected:
    void TearDown() override
    {
        LevelData::clear();
        GameConfig::unload();
        GameTest::TearDown();
    }

    /// Runs the level scene of level n and steps past the deal.
    SceneGameDirect* startLevel(int n)
    {
        LevelData::setLevel(n);
        GameConfig::unload();
        SceneGameDirect* scene = SceneGameDirect::createScene();
        EXPECT_NE(scene, nullptr);
        eng::Stage::instance().replaceScene(scene);
        stepFrames(2);
        table_ = LayerCardTable::getInstance();
        EXPECT_NE(table_, nullptr);
        EXPECT_TRUE(LayerCardTable::isForbid);
        stepSeconds(3.0);
        return scene;
    }
    /// Taps a card through the touch dispatch, as a finger would.
    void tapCard(CardRef ref)
    {
        CardNode* node = table_->nodeOf(ref);
        ASSERT_NE(node, nullptr);
        tapNode(node->touchWidget());
    }
    /// One move as a player would make it: a playable free card, else the top stock card.
    bool playOneMove()
    {
        CardTableModel& model = table_->model();
        const CardRef card = model.findRemovableCard();
        if (card != kNoCard)
            tapCard(card);
        else if (!model.stockCards().empty())
            tapCard(model.stockCards().front());
        else
            return false;
        stepSeconds(0.5);
        return true;
    }

    LayerCardTable* table_ = nullptr;
};

TEST_F(LayerCardTableTest, DealsTheLevelAndDrawsTheFirstCard)
{
    startLevel(1);
    const CardTableModel& model = table_->model();
    EXPECT_FALSE(LayerCardTable::isForbid);
    ASSERT_EQ(model.wasteCards().size(), 1u);
    EXPECT_EQ(model.card(model.openCard()).data.num, 5); // the fixed first draw of level 1
    EXPECT_EQ(model.stockCards().size(), static_cast<size_t>(LevelData::bottomNum - 1));
    for (CardRef ref : model.tableCards())
    {
        const CardNode* node = table_->nodeOf(ref);
        ASSERT_NE(node, nullptr);
        const CardData& d = model.card(ref).data;
        EXPECT_FLOAT_EQ(node->positionX(), d.x);
        EXPECT_FLOAT_EQ(node->positionY(), d.y);
        EXPECT_EQ(node->shownFrame(), model.card(ref).isFree() ? 20 : 0); // turned up when free
    }
    const CardNode* open = table_->nodeOf(model.openCard());
    EXPECT_FLOAT_EQ(open->positionX(), 74.0f);
    EXPECT_FLOAT_EQ(open->positionY(), -265.0f); // design width 1080
    EXPECT_EQ(GameConfig::get(EGameConfig::Attempts), 1);
}

TEST_F(LayerCardTableTest, TapsPlayDrawAndAreIgnoredWhileLocked)
{
    startLevel(4);
    CardTableModel& model = table_->model();
    const size_t stock = model.stockCards().size();
    tapCard(model.stockCards().back()); // any stock card draws the top one
    stepSeconds(0.5);
    EXPECT_EQ(model.stockCards().size(), stock - 1);
    EXPECT_EQ(model.wasteCards().size(), 2u);
    EXPECT_TRUE(table_->hud()->isUndoButtonShown());

    LayerCardTable::isForbid = true;
    tapCard(model.stockCards().front());
    stepSeconds(0.5);
    EXPECT_EQ(model.stockCards().size(), stock - 1);
    LayerCardTable::isForbid = false;

    // A covered card does nothing when tapped (its handler's own guard: a finger on it lands on
    // the card over it).
    for (CardRef ref : model.tableCards())
    {
        if (model.card(ref).isFree())
            continue;
        const size_t waste = model.wasteCards().size();
        table_->onCardTapped(table_->nodeOf(ref));
        EXPECT_EQ(model.wasteCards().size(), waste);
        break;
    }

    table_->undo();
    stepSeconds(0.5);
    EXPECT_EQ(model.stockCards().size(), stock);
    EXPECT_EQ(model.wasteCards().size(), 1u);
    EXPECT_FALSE(table_->hud()->isUndoButtonShown());
}

TEST_F(LayerCardTableTest, FirstLevelsAreWonThroughTheTouchPathAndPayTheStock)
{
    for (int n = 1; n <= 3; ++n)
    {
        SCOPED_TRACE(n);
        startLevel(n);
        const int coinsBefore = CoinBalance::count();
        // Each table card with coins on it pays 100 when played.
        int cardCoins = 0;
        for (const CardData& c : LevelData::cards)
            cardCoins += c.g > 0 ? 100 : 0;
        int moves = 0;
        while (!table_->isWon() && moves < 300)
        {
            if (LayerCardTable::isForbid || table_->model().tableCards().empty())
                stepSeconds(0.5);
            else if (!playOneMove())
                break;
            ++moves;
        }
        ASSERT_TRUE(table_->isWon()) << "level " << n << " after " << moves << " moves";
        const auto& model = table_->model();
        EXPECT_TRUE(model.tableCards().empty());
        EXPECT_TRUE(model.wasteCards().empty()); // emptied for the won screen
        stepSeconds(3.0);                        // the coins land
        EXPECT_EQ(CoinBalance::count() - coinsBefore,
                  static_cast<int>(model.stockCards().size()) * LevelData::bottomCardRewardCoins +
                      model.streakCoinsCount() + LayerLevelWin::levelCoins(n, 0) + // the won screen's level coins
                      cardCoins);
    }
}

TEST_F(LayerCardTableTest, AnUnreadableLevelGoesBackToTheMap)
{
    eng::Resources::shared().clear(); // no level files at all
    LevelData::setLevel(1);
    SceneGameDirect* scene = SceneGameDirect::createScene();
    ASSERT_NE(scene, nullptr);
    eng::Stage::instance().replaceScene(scene);
    stepFrames(3);
    EXPECT_FALSE(LayerCardTable::getInstance() != nullptr && LayerCardTable::getInstance()->hasLevel());
    EXPECT_TRUE(logContains("equal/frenchman1.data"));
    stepSeconds(1.0); // the fade to the map
    EXPECT_STREQ(eng::Stage::instance().runningScene()->typeName(), "SceneMain");
}

TEST_F(LayerCardTableTest, TheInstanceIsClearedWhenTheTableGoes)
{
    startLevel(2);
    ASSERT_NE(LayerCardTable::getInstance(), nullptr);
    eng::Stage::instance().replaceScene(eng::Scene::create());
    stepFrames(3);
    EXPECT_EQ(LayerCardTable::getInstance(), nullptr);
}

TEST_F(LayerCardTableTest, AWatchedVideoAddsStockCards)
{
    SceneGameDirect* scene = startLevel(5);
    CardTableModel& model = table_->model();
    const size_t stock = model.stockCards().size();
    // request type | stock cards added
    constexpr int kCases[][2] = {{3, 3}, {2, 5}, {4, 0}, {-1, 0}};
    size_t expected = stock;
    for (const auto& c : kCases)
    {
        scene->addCardsForVideo(c[0]);
        stepSeconds(1.0);
        expected += static_cast<size_t>(c[1]);
        EXPECT_EQ(model.stockCards().size(), expected) << c[0];
    }
    for (CardRef ref : model.stockCards())
        EXPECT_NE(table_->nodeOf(ref), nullptr);
}

TEST(LayerGameScreen, BackgroundChangesEverySevenLevels)
{
    EXPECT_EQ(LayerGameScreen::backgroundImage(1), "modifier/finalization6.jpg");
    EXPECT_EQ(LayerGameScreen::backgroundImage(6), "modifier/finalization6.jpg");
    EXPECT_EQ(LayerGameScreen::backgroundImage(7), "modifier/finalization101.jpg");
    EXPECT_EQ(LayerGameScreen::backgroundImage(13), "modifier/finalization101.jpg");
    EXPECT_EQ(LayerGameScreen::backgroundImage(14), "modifier/finalization102.jpg");
    EXPECT_EQ(LayerGameScreen::backgroundImage(293), "modifier/finalization141.jpg");
    EXPECT_EQ(LayerGameScreen::backgroundImage(294), "modifier/finalization100.jpg");
}

} // namespace

TEST_F(LayerCardTableTest, TheTapHintPointsAfterFiveIdleSecondsOnEarlyLevelsOnly)
{
    eng::KeyValueStore::shared().setInt("streak_guide", 1); // level 3's streak guide seen before
    for (int n : {3, 5})
    {
        SCOPED_TRACE(n);
        startLevel(n);
        stepSeconds(5.5);
        auto* finger = dynamic_cast<eng::Skeleton*>(table_->childByName(getTableString(3248)));
        if (n > 4)
        {
            EXPECT_EQ(finger, nullptr);
            continue;
        }
        ASSERT_NE(finger, nullptr);
        EXPECT_EQ(finger->skeletonFile(), "ear_rule/ear_blank/dq_doily_beenies.skel");
        EXPECT_EQ(finger->atlasFile(), "ear_rule/ear_blank/dq_doily_beenies.atlas");
        EXPECT_EQ(finger->currentAnimation(), "animation");
        EXPECT_TRUE(finger->isLooping());
        EXPECT_FLOAT_EQ(finger->scaleX(), 0.8f);
        EXPECT_EQ(finger->localZ(), 99);
        EXPECT_TRUE(finger->isVisible());
        // 70 above the card to play, or the top stock card when there is none.
        CardTableModel& model = table_->model();
        CardRef target = model.findRemovableCard();
        if (target == kNoCard)
            target = model.stockCards().front();
        const CardNode* card = table_->nodeOf(target);
        EXPECT_FLOAT_EQ(finger->positionX(), card->positionX());
        EXPECT_FLOAT_EQ(finger->positionY(), card->positionY() + 70.0f);

        // A move hides it; the next idle time shows the same node again.
        playOneMove();
        EXPECT_FALSE(finger->isVisible());
        stepSeconds(5.5);
        EXPECT_EQ(table_->childByName(getTableString(3248)), finger);
        EXPECT_TRUE(finger->isVisible());
    }
}

TEST_F(LayerCardTableTest, APlayedCardOfTheQuestSuitCountsAndShowsTheQuestEffect)
{
    startLevel(25);
    NodeLevelQuest::tempCount = 0;
    CardTableModel& model = table_->model();
    const auto effects = [this]
    {
        int n = 0;
        for (const auto& child : table_->children())
            if (auto* root = dynamic_cast<eng::ui::LayoutRoot*>(child.get()))
                n += root->fileName() == getTableString(3242) ? 1 : 0;
        return n;
    };
    // Draws until a normal card can be played.
    const auto playableNormal = [this, &model]
    {
        CardRef card = model.findRemovableCard();
        while ((card == kNoCard || model.card(card).data.t > 3) && !model.stockCards().empty())
        {
            tapCard(model.stockCards().front());
            stepSeconds(0.5);
            card = model.findRemovableCard();
        }
        return card;
    };
    const CardRef card = playableNormal();
    ASSERT_NE(card, kNoCard);
    const CardData played = model.card(card).data;
    eng::KeyValueStore::shared().setInt("quest_type", played.t);
    ASSERT_TRUE(NodeLevelQuest::isActive());
    tapCard(card);
    stepSeconds(0.1);
    EXPECT_EQ(NodeLevelQuest::tempCount, 0); // counted when the card lands
    stepSeconds(0.4);
    EXPECT_EQ(NodeLevelQuest::tempCount, std::clamp(played.num, 0, 9) + 1);
    EXPECT_EQ(effects(), 1);
    stepSeconds(1.5);
    EXPECT_EQ(effects(), 0);

    // A card of another suit counts nothing.
    const int counted = NodeLevelQuest::tempCount;
    const CardRef other = playableNormal();
    ASSERT_NE(other, kNoCard);
    eng::KeyValueStore::shared().setInt("quest_type", (model.card(other).data.t + 1) % 4);
    tapCard(other);
    stepSeconds(0.5);
    EXPECT_EQ(NodeLevelQuest::tempCount, counted);
    EXPECT_EQ(effects(), 0);
}
