// The autoplay of the host through the touch path: with a fixed seed the first levels are won
// and the win sequence pays the stock coins.

#include "src/hub/CardTableAutoplay.h"

#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/cardgame/LevelData.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameConfig.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerGiftReward.h"
#include "src/core/LevelStarData.h"
#include "src/core/LivesManager.h"
#include "src/core/LevelQuestData.h"
#include "src/core/NodeLevelQuest.h"
#include "src/core/StringTable.h"
#include "src/events/LayerJollySantaEvent.h"
#include "tests/cardgame/LevelLoopTestSupport.h"
#include "tests/cardgame/LevelTestSupport.h"
#include "tests/common/GameTest.h"

#include <cstdio>
#include <memory>

namespace
{

class CardTableAutoplayTest : public testing_support::GameTest
{
protected:
    void TearDown() override
    {
        LevelData::clear();
        GameConfig::unload();
        GameTest::TearDown();
    }
};

TEST_F(CardTableAutoplayTest, WinsTheFirstLevelsAndReportsEach)
{
    eng::random::seed(7);
    CardTableAutoplay::startLevel(1);
    for (int n = 1; n <= 3; ++n)
    {
        SCOPED_TRACE(n);
        stepFrames(2);
        const std::string line = CardTableAutoplay::playRunningLevel([this] { stepFrames(1); }).line;
        int level = 0, moves = 0, stock = 0, coins = 0;
        char result[8] = {};
        ASSERT_EQ(std::sscanf(line.c_str(), "level %d %7s moves=%d stock=%d coins=%d", &level, result, &moves, &stock,
                              &coins),
                  5)
            << line;
        EXPECT_EQ(level, n);
        EXPECT_STREQ(result, "won") << line;
        EXPECT_EQ(moves, LevelData::getTableCardCount(0));
        // The stock left pays its coins, the streaks and the won screen's level coins the rest.
        ASSERT_NE(LayerCardTable::getInstance(), nullptr);
        EXPECT_EQ(coins, stock * LevelData::bottomCardRewardCoins +
                             LayerCardTable::getInstance()->model().streakCoinsCount() +
                             LayerLevelWin::levelCoins(n, 0));
        // The star figures learn the cards left on the table and in the stock.
        EXPECT_EQ(LevelStarData::tableLeft, 0);
        EXPECT_EQ(LevelStarData::leftCardsCount, stock);
        EXPECT_GT(stock, 0);
        CardTableAutoplay::startLevel(n + 1);
    }
    stepFrames(2);
    EXPECT_EQ(LevelData::level(), 4);
    EXPECT_EQ(LayerCardTable::getInstance()->level(), 4);
}

TEST_F(CardTableAutoplayTest, ALevelWhoseFileCannotBeReadIsNotPlayed)
{
    eng::Resources::shared().clear(); // no level file: the table has nothing to play
    CardTableAutoplay::startLevel(9);
    stepFrames(2);
    const CardTableAutoplay::Played played = CardTableAutoplay::playRunningLevel([this] { stepFrames(1); }, 5.0);
    EXPECT_EQ(played.end, CardTableAutoplay::Played::End::NotLoaded);
    EXPECT_EQ(played.level, 9);
    EXPECT_EQ(played.line, "");
}

// The policy's choice on a table of free cards with a fixed open card.
class CardTableAutoplayChoice : public testing_support::GameTest
{
protected:
    void TearDown() override
    {
        LevelData::clear();
        GameTest::TearDown();
    }
    /// Lays out the free cards with that stock and the open card 5 of hearts.
    CardTableModel& start(const std::vector<CardData>& cards, int stock = 5)
    {
        level_test::install(level_test::level(cards, stock));
        model_ = std::make_unique<CardTableModel>(30);
        EXPECT_TRUE(model_->restart());
        model_->turnUpFreeCards();
        model_->landStockDraw(model_->drawFromStock(true).card);
        TableCard& open = model_->card(model_->openCard());
        open.data.num = 5;
        open.data.t = 0;
        return *model_;
    }
    int idOf(CardRef ref) const { return ref == kNoCard ? -1 : model_->card(ref).data.id; }
    std::unique_ptr<CardTableModel> model_;
};

TEST_F(CardTableAutoplayChoice, PicksTheMoveThatDoesMost)
{
    using level_test::card;
    auto with = [](CardData c, void (*set)(CardData&))
    {
        set(c);
        return c;
    };
    struct Case
    {
        const char* name;
        std::vector<CardData> cards;
        int chosenId; // -1: the top stock card
    };
    const Case kCases[] = {
        // A mallet with its mole free beats a plain play.
        {"mallet", {card(1, {}, 6), card(2, {}, -1, 21), card(3, {}, -1, 22)}, 2},
        // A bomb that the open card clears beats a plain play; the nearer bomb first.
        {"bomb",
         {card(1, {}, 6), with(card(2, {}, 4), [](CardData& c) { c.b = 9; }),
          with(card(3, {}, 6), [](CardData& c) { c.b = 3; })},
         3},
        // The 4 starts a run 4-3-2; the 6 is a run of one.
        {"longest run", {card(1, {}, 6), card(2, {}, 4), card(3, {}, 3), card(4, {}, 2)}, 2},
        // A play beats spending the open card on wheat.
        {"play before wheat", {with(card(1, {}, 4), [](CardData& c) { c.l = 1; }), card(2, {}, 6)}, 2},
        // Wheat is cleared when nothing plays.
        {"wheat", {with(card(1, {}, 4), [](CardData& c) { c.l = 1; }), card(2, {}, 9)}, 1},
        // A sweep card is tapped at once.
        {"sweep", {card(1, {}, 6), card(2, {}, 2, 9)}, 2},
        // Nothing plays, a covered card does not count: the stock.
        {"stock", {card(1, {}, 9), card(2, {1}, 6)}, -1},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CardTableModel& model = start(c.cards);
        const CardRef chosen = CardTableAutoplay::chooseMove(model);
        if (c.chosenId < 0)
            EXPECT_EQ(chosen, model.stockCards().front());
        else
            EXPECT_EQ(idOf(chosen), c.chosenId);
    }
}

TEST_F(CardTableAutoplayChoice, LeavesBusyCardsAndEndsWithoutStock)
{
    using level_test::card;
    CardTableModel& model = start({card(1, {}, 6), card(2, {}, 4)}, 1);
    ASSERT_TRUE(model.stockCards().empty());
    const CardRef six = model.tableCards().front();
    // The card an effect works on is left alone; with both busy nothing is left to do.
    EXPECT_EQ(idOf(CardTableAutoplay::chooseMove(model, [six](CardRef ref) { return ref == six; })), 2);
    EXPECT_EQ(CardTableAutoplay::chooseMove(model, [](CardRef) { return true; }), kNoCard);
}

// On the map after a won level: the level quest pays through its gift popup while the Jolly Santa
// board (opened from its icon) lies over the map; the player collects the gift, closes the board
// with its close button and plays on.
class CardTableAutoplayMapTest : public testing_support::LevelLoopTest
{
protected:
    void TearDown() override
    {
        NodeLevelQuest::tempCount = 0;
        EventScheduler::unloadEventConfigs();
        LevelLoopTest::TearDown();
    }
};

TEST_F(CardTableAutoplayMapTest, CollectsTheQuestGiftAndClosesTheJollySantaBoardThenPlaysOn)
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    LevelData::setLevel(30);
    GameConfig::set(EGameConfig::LastWinTime, getGameTime() - 60);
    LevelQuestData::resetQuest();
    store.setInt("quest_finish_count", 50);
    store.setInt("quest_current_count", 45);
    store.setInt("quest_next_finish_count", 100);
    store.setInt("quest_reward_item", toInt(GameItem::Undo));
    store.setInt("quest_reward_item_count", 2);
    NodeLevelQuest::tempCount = 5; // the won level's cards fill the quest
    EventScheduler::setEventEndTime(EActivitiesType::JollySanta, getGameTime() + 100000);
    LivesManager::addUnlimitedLives(3600);
    const int undos = GameItemStore::getCount(GameItem::Undo);

    SceneMain* map = runMap(30, EnterLevelFromType::LevelWon);
    EXPECT_TRUE(NodeLevelQuest::willReward);
    const std::string board = getTableString(LayerJollySantaEvent::kNameEntry);
    map->addChild(LayerJollySantaEvent::create(), 10, board);

    bool boardClosed = false;
    bool giftShown = false;
    const auto frame = [&]
    {
        stepFrames(1);
        if (auto* main = dynamic_cast<SceneMain*>(eng::Stage::instance().runningScene()))
        {
            giftShown = giftShown || main->childByName(LayerGiftReward::childName()) != nullptr;
            boardClosed = boardClosed || main->childByName(board) == nullptr;
        }
    };
    ASSERT_TRUE(CardTableAutoplay::continueAsPlayer(frame));
    EXPECT_STREQ(runningType(), "SceneGameDirect");
    EXPECT_TRUE(giftShown);
    EXPECT_TRUE(boardClosed);
    EXPECT_FALSE(NodeLevelQuest::willReward);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), undos + 2);
    EXPECT_EQ(NodeLevelQuest::getTarget(), 100);
}

} // namespace
