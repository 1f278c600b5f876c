// The farm's tutorial as a player meets it on the main scene, stepping frames: every step comes up
// where the farm's state leads to it, and the player taps where it points, through the stage's
// touch dispatch (the map's start chain after a level, the build button, the play button, the
// factory mark, the factory screen's products, finish-now button, tray and orders button, then
// the orders board).

#include "src/cardgame/LayerPlayLevel.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/farm/FarmData.h"
#include "src/farm/FarmLayerFactory.h"
#include "src/farm/FarmLayerOrders.h"
#include "src/farm/FarmMapLayer.h"
#include "src/core/StarBalance.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/input/TouchDispatch.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace
{

using M = FarmMapLayer;

class FarmGuideTest : public testing_support::LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        FarmLayerFactory::isShow = 0;
        FarmData::setupInitialData();
    }
    /// The farm map stored at chapter 0 with its build step and the tutorial at `guideStep`.
    static void storeFarm(int step, int guideStep)
    {
        std::vector<int> values(18, 0);
        values[2] = guideStep;
        values[3] = step;
        values[13] = step;
        eng::KeyValueStore::shared().setString("farm_layer_config", StarList::format(values));
        M::unload();
    }
    /// A main scene entered as `from` by a player who has seen today's start popups: its chain
    /// shows the farm's guide when it is due.
    SceneMain* openMap(EnterLevelFromType from)
    {
        SceneMain* map = runMap(30, from);
        markStartPopupsSeen();
        return map;
    }
    /// The player taps where the guide points; the guide is down afterwards.
    void tapGuide(SceneMain* map)
    {
        TutorialGuideLayer* guide = map->guideLayer();
        ASSERT_TRUE(guide->isVisible()) << "no guide up at step " << M::getGuideStep();
        tapNode(guide->tapCatcher());
        stepFrames(1);
    }
    static bool guideUp(SceneMain* map) { return map->guideLayer()->isVisible(); }
    /// The buttons on screen that a touch at a world point lands in.
    static std::vector<eng::ui::Widget*> buttonsAt(eng::Node* root, eng::Vec2 world)
    {
        std::vector<eng::ui::Widget*> hit;
        std::vector<eng::Node*> open{root};
        while (!open.empty())
        {
            eng::Node* n = open.back();
            open.pop_back();
            if (auto* w = dynamic_cast<eng::ui::Button*>(n); w && w->isVisibleInTree() && w->hitTest(world))
                hit.push_back(w);
            for (const auto& child : n->children())
                open.push_back(child.get());
        }
        return hit;
    }
};

TEST_F(FarmGuideTest, AfterLevelsTheBuildButtonThenThePlayButtonThenTheBuildButtonAgain)
{
    storeFarm(0, 0);
    StarBalance::setTopStarNum(100);
    SceneMain* map = openMap(EnterLevelFromType::LevelWon);
    stepSeconds(1.0);
    ASSERT_TRUE(guideUp(map));
    EXPECT_EQ(M::getGuideStep(), 1);

    // The tap goes on to the build button: the first item is built, and its end points there
    // again for the next step.
    tapGuide(map);
    EXPECT_LT(StarBalance::getTopStarNum(), 100);
    stepSeconds(4.0);
    ASSERT_TRUE(guideUp(map));
    EXPECT_EQ(M::getGuideStep(), 2);
    EXPECT_EQ(StarList::parse(eng::KeyValueStore::shared().getString("farm_layer_config"), 18).values[3], 1);

    // Its tap leads to the play button, whose tap goes on to open the level-start popup.
    tapGuide(map);
    ASSERT_TRUE(guideUp(map));
    EXPECT_EQ(M::getGuideStep(), 3);
    tapGuide(map);
    stepSeconds(0.5);
    EXPECT_FALSE(guideUp(map));
    EXPECT_NE(map->childByName(getTableString(LayerPlayLevel::kChildNameEntry)), nullptr);

    // After the next level the chain points at the build button once more.
    map = openMap(EnterLevelFromType::LevelWon);
    stepSeconds(1.0);
    ASSERT_TRUE(guideUp(map));
    EXPECT_EQ(M::getGuideStep(), 4);
    tapGuide(map);
    stepSeconds(4.0);
    EXPECT_EQ(StarList::parse(eng::KeyValueStore::shared().getString("farm_layer_config"), 18).values[3], 2);

    // Without the stars for the next build the chain leaves the farm alone.
    storeFarm(2, 3);
    StarBalance::setTopStarNum(0);
    map = openMap(EnterLevelFromType::LevelWon);
    stepSeconds(1.0);
    EXPECT_FALSE(guideUp(map));
    EXPECT_EQ(M::getGuideStep(), 3);
}

TEST_F(FarmGuideTest, TheFactoryMarkLeadsThroughTheFactoryScreenToTheOrdersBoard)
{
    // The first factory stands (build 9 of chapter 0) and the tutorial waits at its mark.
    storeFarm(9, 4);
    FarmData::setFactoryBuilt(M::getFactoryType(0));
    FarmData::set(EFarmConfig::Cash, 1000);
    SceneMain* map = openMap(EnterLevelFromType::LevelLeft);
    // No chapter layout ships: its stand-in mark flows under the map's build panel. The mark goes
    // where a chapter layout puts it, clear of the map's buttons.
    eng::Node* mark = map->farmMap()->factoryMark(0);
    ASSERT_NE(mark, nullptr);
    auto* markButton = dynamic_cast<eng::ui::Button*>(mark->seekByName("Button"));
    ASSERT_NE(markButton, nullptr);
    const eng::Vec2 clear{640, 420};
    const eng::Rect box = markButton->worldBoundingBox();
    mark->setPosition(mark->position() + mark->parent()->toNode(clear) -
                      mark->parent()->toNode({box.midX(), box.midY()}));
    ASSERT_EQ(buttonsAt(map, clear), std::vector<eng::ui::Widget*>{markButton});
    stepSeconds(1.5);
    ASSERT_TRUE(guideUp(map));
    EXPECT_EQ(M::getGuideStep(), 5);

    // The mark opens the factory screen, which points at its products.
    tapGuide(map);
    auto* screen = dynamic_cast<FarmLayerFactory*>(map->childByName(FarmLayerFactory::nodeName()));
    ASSERT_NE(screen, nullptr);
    stepSeconds(0.5);
    ASSERT_TRUE(guideUp(map));
    EXPECT_EQ(M::getGuideStep(), 6);

    // Its tap shows the moving finger over the drag; the next tap leaves the drag to the player.
    tapGuide(map);
    ASSERT_TRUE(guideUp(map));
    EXPECT_EQ(M::getGuideStep(), 7);
    EXPECT_TRUE(screen->guideFinger()->isVisible());
    tapGuide(map);
    stepSeconds(0.5);
    EXPECT_FALSE(guideUp(map));
    EXPECT_FALSE(screen->guideFinger()->isVisible());

    // The player drags the first product into the queue: the guide points at finish now.
    const eng::Vec2 product = screen->productIcon(0)->toWorld({50, 50});
    const eng::Vec2 band{product.x, (FarmLayerFactory::kBandLow + FarmLayerFactory::kBandHigh) / 2};
    eng::TouchDispatch& touches = eng::Stage::instance().touches();
    touches.inject(eng::TouchDispatch::Phase::Began, 0, product);
    stepFrames(1);
    touches.inject(eng::TouchDispatch::Phase::Moved, 0, {product.x + 150, product.y});
    stepFrames(1);
    touches.inject(eng::TouchDispatch::Phase::Moved, 0, band);
    stepFrames(1);
    touches.inject(eng::TouchDispatch::Phase::Ended, 0, band);
    stepSeconds(0.5);
    ASSERT_NE(FarmData::queueProduct(FarmLayerFactory::factoryType, 0), FarmProductType::None);
    ASSERT_TRUE(guideUp(map));
    EXPECT_EQ(M::getGuideStep(), 8);

    // Finish now puts the product in the tray, where the guide points next; collecting it
    // leads to the orders button.
    tapGuide(map);
    stepSeconds(4.0);
    ASSERT_NE(FarmData::outputProduct(FarmLayerFactory::factoryType, 0), FarmProductType::None);
    ASSERT_TRUE(guideUp(map));
    EXPECT_EQ(M::getGuideStep(), 9);
    tapGuide(map);
    stepSeconds(0.5);
    EXPECT_EQ(FarmData::outputProduct(FarmLayerFactory::factoryType, 0), FarmProductType::None);
    EXPECT_EQ(FarmData::barnTotalCount(), 1);
    ASSERT_TRUE(guideUp(map));
    EXPECT_EQ(M::getGuideStep(), 10);

    // The orders button opens the board, which points at the first order's row, then its
    // delivery.
    tapGuide(map);
    ASSERT_NE(map->childByName(FarmLayerOrders::nodeName()), nullptr);
    stepSeconds(0.6);
    ASSERT_TRUE(guideUp(map));
    EXPECT_EQ(M::getGuideStep(), 11);
    tapGuide(map);
    ASSERT_TRUE(guideUp(map));
    EXPECT_EQ(M::getGuideStep(), 12);
}

} // namespace
