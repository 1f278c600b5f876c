// A new player's card-table tutorials met through play: levels 1 to 81 played through the touch
// path as the host's autoplay plays them (the won screen, the map, the level-start popup), one
// draw from the stock made while a card could be played, and every guide the overlay shows on the
// way recorded by its text. The level-2, streak, undo, coins and mallet guides each show once, on
// their levels, and every one of them is tapped through as the player would.

#include "src/hub/CardTableAutoplay.h"

#include "engine/base/Random.h"
#include "engine/input/TouchDispatch.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "src/cardgame/CardNode.h"
#include "src/core/LangText.h"
#include "src/core/LivesManager.h"
#include "src/core/TutorialGuideLayer.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include <map>
#include <string>
#include <vector>

namespace
{

class NewPlayerGuidesTest : public testing_support::LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        // The guides are told apart by their texts.
        LangText::readLanguageTable();
        TutorialGuideLayer::cardGuideShown.fill(0);
    }
    void TearDown() override
    {
        TutorialGuideLayer::cardGuideShown.fill(0);
        LangText::reset();
        LevelLoopTest::TearDown();
    }

    /// One frame, then a look at the overlay: a guide that has just come up is recorded with
    /// the level it came up on.
    void step()
    {
        stepFrames(1);
        const TutorialGuideLayer* guide = TutorialGuideLayer::instance;
        const bool up = guide != nullptr && guide->isVisibleInTree() && guide->bubbleText() != nullptr;
        const std::string text = up ? guide->bubbleText()->text() : std::string();
        if (up && (!guideUp_ || text != guideText_))
            shown_[text].push_back(LevelData::level());
        guideUp_ = up;
        guideText_ = text;
    }
    /// The levels a guide of that language text showed on.
    std::vector<int> levelsOf(int textId, int lines) const
    {
        const auto it = shown_.find(LangText::wrapTextLines(LangText::getStringById(textId), lines));
        return it == shown_.end() ? std::vector<int>{} : it->second;
    }
    /// Once the table takes taps with no guide up, the player draws from the stock although a
    /// table card could be played. True when the draw was made.
    bool drawWhileACardPlays()
    {
        for (int frame = 0; frame < 600; ++frame)
        {
            step();
            LayerCardTable* table = LayerCardTable::getInstance();
            const TutorialGuideLayer* guide = TutorialGuideLayer::instance;
            if (table == nullptr || LayerCardTable::isForbid || (guide != nullptr && guide->isVisibleInTree()))
                continue;
            CardTableModel& model = table->model();
            if (model.wasteCards().empty() || model.stockCards().empty() || model.drawsInFlight() > 0)
                continue;
            if (model.findRemovableCard() == kNoCard)
                return false;
            CardNode* top = table->nodeOf(model.stockCards().front());
            const eng::Rect box = top->touchWidget()->worldBoundingBox();
            eng::Stage::instance().touches().injectTap({box.midX(), box.midY()});
            return true;
        }
        return false;
    }

    std::map<std::string, std::vector<int>> shown_;
    bool guideUp_ = false;
    std::string guideText_;
};

TEST_F(NewPlayerGuidesTest, LevelsOneTo81MeetEachCardTableGuideOnceOnItsLevel)
{
    eng::random::seed(7);
    LivesManager::addUnlimitedLives(30 * 86400);
    const auto frame = [this] { step(); };
    CardTableAutoplay::startLevel(1);
    int missLevel = 0;
    int won = 0;
    while (won < 81)
    {
        stepFrames(2);
        const int level = LevelData::level();
        // The player's one mistake: a draw while a card could be played, on the first level where
        // the table offers the chance after the first move guides.
        if (missLevel == 0 && level >= 2 && drawWhileACardPlays())
            missLevel = level;
        const CardTableAutoplay::Played played = CardTableAutoplay::playRunningLevel(frame);
        ASSERT_NE(played.end, CardTableAutoplay::Played::End::NotLoaded) << level;
        if (played.end == CardTableAutoplay::Played::End::Won)
            ++won;
        if (won < 81)
        {
            ASSERT_TRUE(CardTableAutoplay::continueAsPlayer(frame)) << "after level " << level;
        }
    }
    ASSERT_NE(missLevel, 0) << "no draw was made while a card could be played";
    // column: text id, lines, the levels it showed on
    const struct
    {
        const char* guide;
        int text;
        int lines;
        std::vector<int> levels;
    } kGuides[] = {
        {"level 2", 50, 2, {2}}, {"streak", 52, 2, {3}},  {"undo", 51, 2, {missLevel}},
        {"coins", 58, 2, {61}},  {"mallet", 60, 2, {81}}, {"level 81", 59, 2, {81}},
    };
    for (const auto& g : kGuides)
        EXPECT_EQ(levelsOf(g.text, g.lines), g.levels) << g.guide;
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("miss_guide"), 1);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("streak_guide"), 1);
}

} // namespace
