// The open-box event inside a level: the won screen's row banks the level's tickets and runs its
// bar through a full one when a box became affordable, a level won with no tickets moves
// nothing, and a lost level banks none.

#include "src/cardgame/LayerGameScreen.h"
#include "src/cardgame/LayerLevelLose.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/events/LayerOpenBoxInfo.h"
#include "src/events/NodeOpenBoxTicket.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"

namespace
{

using B = LayerOpenBoxEvent;

class OpenBoxLevelTest : public testing_support::LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        B::unloadConfig();
        EventScheduler::unloadEventConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::OpenBox, getGameTime() + 100000);
        // 1 ticket at stage 2: the next box costs 2.
        eng::KeyValueStore::shared().setString("open_box_config", "1*2*0*0*0*6*0*0*0*2*1*0*0*0*0*0*0");
        B::unloadConfig();
    }
    void TearDown() override
    {
        B::unloadConfig();
        EventScheduler::unloadEventConfigs();
        NodeOpenBoxTicket::count = 0;
        LevelLoopTest::TearDown();
    }
    LayerOpenBoxInfo* win(SceneGameDirect* scene)
    {
        LayerLevelWin* screen = LayerLevelWin::create();
        EXPECT_NE(screen, nullptr);
        scene->screen()->addChild(screen, 3, getTableString(LayerLevelWin::kChildNameEntry));
        screen->updateView();
        return dynamic_cast<LayerOpenBoxInfo*>(screen->seekByName(getTableString(LayerOpenBoxInfo::kNameEntry)));
    }
};

TEST_F(OpenBoxLevelTest, AWonLevelBanksItsTicketsThroughAFullBarAndALostOneNone)
{
    SceneGameDirect* scene = runLevel(30);
    NodeOpenBoxTicket::count = 1; // 1 + 1 pays the next box exactly: 1/2 goes to 0/3
    LayerOpenBoxInfo* row = win(scene);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(B::getTickets(), 2);
    EXPECT_EQ(row->percentBefore(), 50);
    EXPECT_EQ(row->percentAfter(), 0);
    stepSeconds(2.0);
    EXPECT_EQ(row->progressText()->text(), "0/3");
    EXPECT_EQ(row->runsText()->text(), "1");
    EXPECT_TRUE(row->badge()->isVisible());

    scene = runLevel(31);
    NodeOpenBoxTicket::count = 2;
    LayerLevelLose* lose = LayerLevelLose::create();
    ASSERT_NE(lose, nullptr);
    scene->addChild(lose);
    stepSeconds(1.0);
    EXPECT_EQ(B::getTickets(), 2);
}

TEST_F(OpenBoxLevelTest, NoTicketsLeaveTheRowAsItWas)
{
    SceneGameDirect* scene = runLevel(30);
    NodeOpenBoxTicket::count = 0;
    LayerOpenBoxInfo* row = win(scene);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->percentBefore(), row->percentAfter());
    stepSeconds(2.0);
    EXPECT_EQ(row->progressText()->text(), "1/2");
    EXPECT_FALSE(row->badge()->isVisible());
    EXPECT_EQ(B::getTickets(), 1);
}

} // namespace
