// The four board events' map icons on the real main map: each is built on its own layout (its
// button, its countdown on the theme's plate, its badge), counts down with whole days first and
// opens its event when its layout's button is tapped through the touch dispatch.

#include "src/boardgames/DreamDashLayer.h"
#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/boardgames/NodeAsiaJourneyIcon.h"
#include "src/boardgames/NodeDreamDashIcon.h"
#include "src/boardgames/NodeMonopolyIcon.h"
#include "src/boardgames/NodePandaMazeIcon.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/hub/SceneMain.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/audio/Audio.h"
#include "engine/scene/NodePath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{

class BoardMapIconsTest : public testing_support::LevelLoopTest
{
protected:
    void TearDown() override
    {
        GameConfig::ui_theme = 0;
        LevelLoopTest::TearDown();
    }
};

struct IconCase
{
    const char* type;
    EActivitiesType event;
    int window;       // the icon's longest time left
    int layoutEntry;  // the icon's layout
    const char* root; // the layout's name below the icon
    int openedEntry;  // the name of what a tap adds to the map
    bool silentTap;   // the tap plays no button sound
};

// Maze: nine days, its layer; dream dash: five days, the level map while its guide is unseen;
// monopoly: five days, its board; dice journey: five days, popup 16's board, opened without a sound.
const IconCase kIcons[] = {
    {"NodePandaMazeIcon", EActivitiesType::PandaMaze, 777600, NodePandaMazeIcon::kLayoutEntry,
     NodePandaMazeIcon::kRootName, PandaMazeLayer::kNameEntry, false},
    {"NodeDreamDashIcon", EActivitiesType::DreamDash, 432000, NodeDreamDashIcon::kLayoutEntry,
     NodeDreamDashIcon::kRootName, 1425, false},
    {"NodeMonopolyIcon", EActivitiesType::Monopoly, 432000, NodeMonopolyIcon::kLayoutEntry, NodeMonopolyIcon::kRootName,
     LayerMonopolyEvent::kNameEntry, false},
    {"NodeAsiaJourneyIcon", EActivitiesType::AsiaJourney, 432000, NodeAsiaJourneyIcon::kLayoutEntry,
     NodeAsiaJourneyIcon::kRootName, 563, true},
};

TEST_F(BoardMapIconsTest, EachIconLoadsItsLayoutCountsDownWithDaysAndItsTapOpensItsEvent)
{
    for (const IconCase& c : kIcons)
    {
        SCOPED_TRACE(c.type);
        // Three seconds short of the whole window: a nine-day maze reads "8d 23h".
        const int left = c.window - 3;
        EventScheduler::setEventEndTime(c.event, getGameTime() + left);
        SceneMain* map = quietMap(40);
        auto* icon = dynamic_cast<NodeEventIcon*>(map->leftPanel()->childByName(c.type));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        ASSERT_NE(icon->layout(), nullptr);
        EXPECT_EQ(icon->layout()->name(), c.root);
        EXPECT_EQ(icon->layout()->fileName(), getTableString(c.layoutEntry));
        EXPECT_EQ(icon->button()->parent(), icon->layout());
        EXPECT_EQ(icon->button()->name(), getTableString(NodeEventIcon::kButtonEntry));
        ASSERT_NE(icon->label(), nullptr);
        EXPECT_EQ(icon->label()->text(), formatTime(left));
        EXPECT_EQ(icon->label()->text().substr(0, 3), std::to_string(left / 86400) + "d ");
        // Its countdown ticks every second on the layout's label.
        stepSeconds(1.0);
        EXPECT_EQ(icon->label()->text(), formatTime(left - 1));

        const std::string path = eng::pathOf(map, icon->button());
        EXPECT_EQ(path, std::string("MapRoot/") + map->leftPanel()->name() + "/" + c.type + "/" + c.root + "/" +
                            getTableString(NodeEventIcon::kButtonEntry));
        const size_t clicks = eng::Audio::instance().playCount(soundPath("twostoryOnto_htt_zoo"));
        tap(path);
        stepFrames(2);
        EXPECT_NE(map->childByName(getTableString(c.openedEntry)), nullptr) << getTableString(c.openedEntry);
        if (c.silentTap)
        {
            EXPECT_EQ(eng::Audio::instance().playCount(soundPath("twostoryOnto_htt_zoo")), clicks);
        }

        // Once the event is over the icon hides at its next tick.
        EventScheduler::setEventEndTime(c.event, getGameTime() - 1);
        stepSeconds(1.1);
        EXPECT_FALSE(icon->isVisible());
    }
}

TEST_F(BoardMapIconsTest, UnderAThemeEachCountdownPlateTakesTheThemesPictureAndTheTextTurnsWhite)
{
    for (int theme : {0, 3, 6})
    {
        GameConfig::ui_theme = theme;
        for (const IconCase& c : kIcons)
            EventScheduler::setEventEndTime(c.event, getGameTime() + 3600);
        SceneMain* map = quietMap(40);
        for (const IconCase& c : kIcons)
        {
            SCOPED_TRACE(testing::Message() << c.type << " theme " << theme);
            auto* icon = dynamic_cast<NodeEventIcon*>(map->leftPanel()->childByName(c.type));
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->label()->text(), "01:00:00");
            auto* plate = dynamic_cast<eng::ui::Image*>(icon->label()->parent());
            ASSERT_NE(plate, nullptr);
            if (theme == 0)
            {
                EXPECT_EQ(plate->frameName(), "");
                continue;
            }
            EXPECT_EQ(plate->frameName(), NodeEventIcon::countdownImage(theme));
            EXPECT_EQ(icon->label()->textColor(), (eng::Color3B{255, 255, 255}));
        }
    }
}

} // namespace
