// A restart in the middle of a deal: the steps the old deal left pending must not reach the new
// attempt (a second first draw, a stale landing).

#include "src/cardgame/LayerCardTable.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/SceneGameDirect.h"
#include "src/core/GameConfig.h"
#include "tests/common/GameTest.h"

namespace
{

class LayerCardTableRestartTest : public testing_support::GameTest
{
protected:
    void TearDown() override
    {
        LevelData::clear();
        GameConfig::unload();
        GameTest::TearDown();
    }
};

TEST_F(LayerCardTableRestartTest, ARestartMidDealLeavesOneFirstDraw)
{
    LevelData::setLevel(12);
    eng::Stage::instance().replaceScene(SceneGameDirect::createScene());
    stepFrames(2);
    LayerCardTable* table = LayerCardTable::getInstance();
    ASSERT_NE(table, nullptr);
    for (int frames : {20, 100, 135})
    {
        SCOPED_TRACE(frames);
        stepFrames(frames); // part of the deal, the first draw possibly in flight
        eng::Notifications::instance().post("restart_game");
        stepSeconds(4.0);
        const CardTableModel& model = table->model();
        EXPECT_EQ(model.wasteCards().size(), 1u);
        EXPECT_EQ(model.stockCards().size() + 1, static_cast<size_t>(LevelData::bottomNum));
        EXPECT_FALSE(LayerCardTable::isForbid);
        for (CardRef ref : model.tableCards())
            ASSERT_NE(table->nodeOf(ref), nullptr);
        for (CardRef ref : model.stockCards())
            ASSERT_NE(table->nodeOf(ref), nullptr);
    }
    EXPECT_EQ(GameConfig::get(EGameConfig::Attempts), 4);
}

} // namespace
