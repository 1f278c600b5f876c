// The villa on the real main map over the real store: the farm as the default background, and
// with the villa switched on the purchase of a piece, the refusal without stars, the completion
// of a house with the houses popup and the restart on the next house, damaged stored values, the
// pet's drag and the room's pan, and the villa guide acting on the real map.

#include "src/hub/SceneMain.h"
#include "src/core/LayerVillaGuide.h"
#include "src/core/NodeVillaCollect.h"
#include "src/core/NodeVillaStar.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/home/LayerVillaView.h"
#include "src/home/VillaHouses.h"
#include "src/home/VillaLayer.h"
#include "src/core/StarBalance.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Reach.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace
{

using testing_support::LevelLoopTest;

// Runs the villa on a real map built by the base fixture. A test writes stored values and the star
// balance first, because the map picks its background and house from them as it is built, then
// taps nodes, steps time, and checks the store, the balance and the nodes. The switches are
// static, so set-up and tear-down put them back around each test.
class VillaTest : public LevelLoopTest
{
protected:
    void SetUp() override
    {
        // The base comes first, so that the switches and the stored key below are set on top of
        // what it prepares.
        LevelLoopTest::SetUp();
        VillaLayer::switchedOnForTests = true;
        NodeVillaCollect::bShowVillaGift = false;
        kv().setBool("firstClearHouse", true); // the villa guide stays away unless a test asks for it
    }
    void TearDown() override
    {
        // These statics outlive the fixture object. A value left here would reach the next test in
        // the same process; m_petIndex above all, as SetUp does not reset it.
        VillaLayer::switchedOnForTests = false;
        VillaLayer::isShow = false;
        VillaLayer::m_petIndex = 0;
        NodeVillaCollect::bShowVillaGift = false;
        LevelLoopTest::TearDown();
    }
    static eng::KeyValueStore& kv() { return eng::KeyValueStore::shared(); }
    /// Houses 0..newest unlocked, the newest one the current house.
    static void unlockUpTo(int newest)
    {
        // The newest index and the unlock flags are written together, so the store agrees with
        // itself. The loop includes newest: unlockUpTo(2) sets the flags of houses 0, 1 and 2.
        // Flags are never cleared, so a later call with a lower number leaves the higher ones set.
        kv().setInt("maxPetIndex", newest);
        for (int h = 0; h <= newest; ++h)
            kv().setBool(VillaLayer::unlockKey(h), true);
    }
    // Null stands both for no map and for a map showing the farm, so tests that need the villa
    // assert on the result before using it.
    static VillaLayer* villaOf(SceneMain* map) { return map ? map->villa() : nullptr; }
    /// A player's tap on the marker.
    void tapMarker(VillaLayer* v) { touchTap(v->animatedNode()); }
    /// The marker's release, then the frames the panel takes to show as it opens, so that its
    /// buttons can be tapped.
    void openPanel(VillaLayer* v)
    {
        tapMarker(v);
        stepSeconds(0.1);
    }
    /// The panel's buy button (tag count + 2).
    eng::Node* buyButton(VillaLayer* v) const
    {
        eng::Node* found = nullptr;
        // A std::function, as the lambda has to call itself by name. It goes depth first and keeps
        // the first match; without one the result stays null.
        const std::function<void(eng::Node*)> walk = [&](eng::Node* n)
        {
            // The tag depends on the house: with 27 pieces the buy button has tag 29.
            if (auto* w = dynamic_cast<eng::ui::Widget*>(n); w && w->tag() == v->pieceCount() + 2 && !found)
                found = w;
            for (const auto& c : n->children())
                walk(c.get());
        };
        // Starting at the panel keeps a widget with the same tag elsewhere on the map out of the
        // search.
        walk(v->panel());
        return found;
    }
};

TEST_F(VillaTest, AFreshStoreShowsTheFarmAndTheStarBalanceStaysLive)
{
    // SetUp has switched the villa on, so this has to come before the map is built.
    VillaLayer::switchedOnForTests = false;
    SceneMain* map = quietMap(5);
    // The fallback differs from the expected value here and in the next two checks, so a key the
    // map never wrote fails the test.
    EXPECT_EQ(kv().getInt("test_villa", 0), 3);
    EXPECT_TRUE(kv().getBool("unlock_pet_0", false));
    EXPECT_FALSE(kv().getBool("show_villa_red_dot", true));
    EXPECT_FALSE(VillaLayer::isShow);
    EXPECT_NE(map->farmMap(), nullptr);
    EXPECT_EQ(map->villa(), nullptr);
    EXPECT_EQ(map->seekByName("VillaLayer"), nullptr);
}

TEST_F(VillaTest, APieceIsBoughtWithItsPriceAndRefusedWithoutIt)
{
    unlockUpTo(1);
    // Exactly the price of one piece in house 1, so the purchase must bring the balance to 0.
    StarBalance::setTopStarNum(2);
    VillaLayer* v = villaOf(quietMap(5));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->house(), 1);
    EXPECT_EQ(VillaLayer::getStarCost(), 2);
    openPanel(v);
    EXPECT_EQ(v->guideFlag, 1);
    touchTap(buyButton(v));
    EXPECT_EQ(StarBalance::getTopStarNum(), 0);
    // The piece is already stored while its flight still runs, so the purchase does not depend on
    // the animation reaching its end.
    EXPECT_EQ(kv().getInt("furnitureIndex_1", 0), 1);
    EXPECT_TRUE(SceneMain::instance->isTouchBlocked()); // during the flight
    stepSeconds(2.5);
    EXPECT_FALSE(SceneMain::instance->isTouchBlocked());
    EXPECT_TRUE(v->piece(0)->isVisible());
    // With piece 0 bought, the marker has moved on to the spot for index 1 of house 1.
    EXPECT_EQ(v->marker()->position(), villa::markerSpot(1, 1));

    // One star short: the tip, the map blocked for 2 s, nothing bought.
    StarBalance::setTopStarNum(1);
    openPanel(v);
    touchTap(buyButton(v));
    EXPECT_EQ(StarBalance::getTopStarNum(), 1);
    EXPECT_EQ(kv().getInt("furnitureIndex_1", 0), 1);
    EXPECT_TRUE(v->tipTimeline()->isPlaying());
    EXPECT_TRUE(SceneMain::instance->isTouchBlocked());
    // A tap on the closing panel's button while the blocker is on does nothing, even with the stars.
    StarBalance::setTopStarNum(5);
    tapNode(buyButton(v));
    EXPECT_EQ(kv().getInt("furnitureIndex_1", 0), 1);
    EXPECT_EQ(StarBalance::getTopStarNum(), 5);
    stepSeconds(2.1);
    EXPECT_FALSE(SceneMain::instance->isTouchBlocked());
}

TEST_F(VillaTest, TheShownVillaBringsItsStarCounterAndPressesJumpAllPiecesButTheSecond)
{
    unlockUpTo(0);
    // Ten pieces are already placed, which puts the pieces at index 1 and 3, pressed below, in the
    // room.
    kv().setInt("furnitureIndex_0", 10);
    StarBalance::setTopStarNum(4);
    SceneMain* map = quietMap(5);
    VillaLayer* v = villaOf(map);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(map->villaStar(), nullptr);
    eng::Node* counter = map->villaStar()->button();
    ASSERT_TRUE(counter->parent()->isVisible());
    tapNode(counter);
    // A tap on the counter adds nine stars, 4 + 9 = 13, and the label has to follow the balance at
    // once.
    EXPECT_EQ(StarBalance::getTopStarNum(), 13);
    EXPECT_EQ(map->villaStar()->label()->text(), "13");

    touchDown(v->piece(1));
    // The second piece is the exception: a press starts no action on it.
    EXPECT_EQ(v->piece(1)->runningActionCount(), 0u);
    touchUp();
    touchDown(v->piece(3)); // darkened, with its linked extra
    EXPECT_GT(v->piece(3)->runningActionCount(), 0u);
    EXPECT_EQ(v->piece(3)->color(), (eng::Color3B{213, 213, 213}));
    touchUp({0, 300}); // let go off the piece: cancelled
    EXPECT_EQ(v->piece(3)->color(), (eng::Color3B{255, 255, 255}));
}

TEST_F(VillaTest, TheMarkerTappedAgainBuysInHouseOneButOnlyReopensInHouseTwo)
{
    struct Case
    {
        int house;
        int bought;
    };
    for (const Case c : {Case{1, 1}, Case{2, 0}})
    {
        unlockUpTo(c.house);
        // Each round starts with an empty house and enough stars, so the house is all that differs
        // between the two results.
        kv().setInt(VillaLayer::furnitureKey(c.house), 0);
        StarBalance::setTopStarNum(10);
        VillaLayer* v = villaOf(quietMap(5));
        ASSERT_NE(v, nullptr);
        tapMarker(v);
        // No time passes between the two taps. In house 1 the second one buys and closes the
        // panel, leaving guideFlag at 0; in house 2 the panel stays open with the flag at 1.
        tapMarker(v);
        EXPECT_EQ(kv().getInt(VillaLayer::furnitureKey(c.house), 0), c.bought) << c.house;
        EXPECT_EQ(v->guideFlag, c.bought == 0 ? 1 : 0) << c.house;
    }
}

TEST_F(VillaTest, ATapReachesOnlyTheWidgetOnTopThePetDraggedOverTheMarker)
{
    unlockUpTo(2);
    StarBalance::setTopStarNum(10);
    VillaLayer* v = villaOf(quietMap(5));
    ASSERT_NE(v, nullptr);
    // Tap points come from the nodes' places on the screen, so the layout is brought up to date
    // before they are read.
    eng::Stage::instance().updateLayout();
    const eng::Vec2 pet = eng::ui::tapPoint(v->pet());
    const eng::Vec2 marker = eng::ui::tapPoint(v->animatedNode());
    eng::TouchDispatch& touches = eng::Stage::instance().touches();
    // One touch id goes through all three phases, so the pet that took the press also gets the
    // move and the release, even though the release lies over the marker.
    touches.inject(eng::TouchDispatch::Phase::Began, 1, pet);
    touches.inject(eng::TouchDispatch::Phase::Moved, 1, marker);
    touches.inject(eng::TouchDispatch::Phase::Ended, 1, marker);
    stepSeconds(2.0);
    // Asserted, as the tap below proves nothing unless the pet really covers the marker.
    ASSERT_NEAR(eng::ui::tapPoint(v->pet()).x, marker.x, 0.5f);
    ASSERT_NEAR(eng::ui::tapPoint(v->pet()).y, marker.y, 0.5f);
    // The pet's release closes the panel; the marker under it gets nothing, so it opens none.
    touchTap(v->pet());
    EXPECT_EQ(v->guideFlag, 0);
    EXPECT_EQ(kv().getInt(VillaLayer::furnitureKey(2), 0), 0);
    EXPECT_EQ(StarBalance::getTopStarNum(), 10);
}

TEST_F(VillaTest, TheLastPieceOfTheNewestHouseUnlocksTheNextAndRestartsTheMapOnIt)
{
    unlockUpTo(2);
    // 26 pieces are stored, so the next purchase is the last one of house 2.
    kv().setInt("furnitureIndex_2", 26);
    StarBalance::setTopStarNum(3);
    VillaLayer* v = villaOf(quietMap(5));
    ASSERT_NE(v, nullptr);
    openPanel(v);
    touchTap(buyButton(v));
    stepSeconds(2.5);
    EXPECT_TRUE(kv().getBool("complete_pet_2", false));
    EXPECT_EQ(kv().getInt("maxPetIndex", 0), 3);
    EXPECT_TRUE(kv().getBool("unlock_pet_3", false));
    EXPECT_TRUE(kv().getBool("show_villa_red_dot", false));
    EXPECT_TRUE(NodeVillaCollect::bShowVillaGift);
    // Completing the house opens the popup without a tap; the cast gives null if it is missing or
    // of another type.
    auto* view = dynamic_cast<LayerVillaView*>(SceneMain::instance->childByName(LayerVillaView::kName));
    ASSERT_NE(view, nullptr);
    // Taps wait for the unlock; 7.2 s after the popup opened the map starts again on house 3.
    tapNode(view->card(0).button);
    EXPECT_NE(SceneMain::instance->childByName(LayerVillaView::kName), nullptr);
    stepSeconds(7.5);
    // The extra second lets the new map come up. The restart replaces the scene, so v and view
    // must not be used from here on; the villa is fetched again through SceneMain::instance.
    stepSeconds(1.0);
    ASSERT_NE(SceneMain::instance, nullptr);
    VillaLayer* next = SceneMain::instance->villa();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->house(), 3);
    EXPECT_FALSE(NodeVillaCollect::bShowVillaGift);
    // The fallback is 0, so -1 has to be really stored: the choice of house is used once and then
    // cleared.
    EXPECT_EQ(kv().getInt("villa2InIndex", 0), -1);
    EXPECT_FALSE(kv().getBool("show_villa_red_dot", true));
}

TEST_F(VillaTest, TheLastPieceOfHouseFourEndsTheVillaWithoutARedDot)
{
    unlockUpTo(4);
    kv().setInt("furnitureIndex_4", 25);
    StarBalance::setTopStarNum(3);
    VillaLayer* v = villaOf(quietMap(5));
    ASSERT_NE(v, nullptr);
    openPanel(v);
    touchTap(buyButton(v));
    stepSeconds(3.0);
    EXPECT_TRUE(kv().getBool("complete_pet_4", false));
    // House 4 is the last, so the newest index stays at 4, and no popup opens for a next house.
    EXPECT_EQ(kv().getInt("maxPetIndex", 0), 4);
    EXPECT_FALSE(kv().getBool("show_villa_red_dot", true));
    EXPECT_EQ(SceneMain::instance->childByName(LayerVillaView::kName), nullptr);
    SceneMain* again = quietMap(5);
    // The switch is still on; the finished villa alone brings the farm back on the next map.
    EXPECT_EQ(again->villa(), nullptr);
    EXPECT_NE(again->farmMap(), nullptr);
}

TEST_F(VillaTest, DamagedStoredValuesOpenAValidHouseWithAValidCount)
{
    struct Case
    {
        const char* key;
        int value;
        int house;
        int count;
    };
    // Only houses 0 and 1 are unlocked. Choice 9 does not exist and choice 3 is locked, so both
    // fall back to house 1. A newest index of 7 is cut to 4, a count of -5 is raised to 0, and 400
    // is cut to 29.
    for (const Case c : {Case{"villa2InIndex", 9, 1, 0}, Case{"villa2InIndex", 3, 1, 0}, Case{"maxPetIndex", 7, 4, 0},
                         Case{"furnitureIndex_1", -5, 1, 0}, Case{"furnitureIndex_1", 400, 1, 29}})
    {
        unlockUpTo(1);
        // All three keys are put back before the damaged one is written, so each row tests a
        // single bad value and not what the row before it left.
        kv().setInt("villa2InIndex", -1);
        kv().setInt("furnitureIndex_1", 0);
        kv().setInt(c.key, c.value);
        VillaLayer* v = villaOf(quietMap(5));
        ASSERT_NE(v, nullptr) << c.key << "=" << c.value;
        EXPECT_EQ(v->house(), c.house) << c.key << "=" << c.value;
        EXPECT_EQ(v->furnitureCount, c.count) << c.key << "=" << c.value;
        EXPECT_EQ(kv().getInt("villa2InIndex", 0), -1) << c.key << "=" << c.value;
    }
}

TEST_F(VillaTest, ATouchOnThePetDragsItAndAnyOtherPansTheRoomWithinItsEdges)
{
    unlockUpTo(1);
    VillaLayer* v = villaOf(quietMap(5));
    ASSERT_NE(v, nullptr);
    eng::TouchDispatch& touches = eng::Stage::instance().touches();
    // The pet's position is in the room's coordinates while touches are in world coordinates,
    // hence the conversion.
    const eng::Vec2 pet = v->room()->toWorld(v->pet()->position());
    const eng::Vec2 petAt = v->pet()->position();
    const eng::Vec2 roomAt = v->room()->position();
    touches.inject(eng::TouchDispatch::Phase::Began, 1, pet);
    touches.inject(eng::TouchDispatch::Phase::Moved, 1, pet + eng::Vec2{40, 20});
    touches.inject(eng::TouchDispatch::Phase::Ended, 1, pet + eng::Vec2{40, 20});
    stepFrames(1);
    EXPECT_FLOAT_EQ(v->pet()->positionX(), petAt.x + 40);
    // The touch began on the pet, so the room must stay where it was.
    EXPECT_FLOAT_EQ(v->room()->positionX(), roomAt.x);
    EXPECT_EQ(kv().getInt("villa_game_cat_pos_x_1", 0), int(petAt.x + 40));
    EXPECT_TRUE(v->isPetBusy());
    // The pet stays busy for a while after its release; the wait ends that before the next touch.
    stepSeconds(1.6);
    EXPECT_FALSE(v->isPetBusy());

    // Far to the left: the room's right edge stops at the screen's right edge (2400 wide).
    const eng::Vec2 start{640, 100};
    touches.inject(eng::TouchDispatch::Phase::Began, 2, start);
    touches.inject(eng::TouchDispatch::Phase::Moved, 2, start + eng::Vec2{-5000, 0});
    touches.inject(eng::TouchDispatch::Phase::Ended, 2, start + eng::Vec2{-5000, 0});
    stepFrames(1);
    const float w = float(UiTheme::screenSize);
    // The right edge lies at the position plus the part of the width right of the anchor. With an
    // anchor of 0.5 that is the position plus 1200.
    EXPECT_FLOAT_EQ(v->room()->positionX() + 2400 * (1 - v->room()->anchor().x), w);
    // Panning moves the room and the pet with it, so the pet's position inside the room still
    // shows only the earlier drag.
    EXPECT_FLOAT_EQ(v->pet()->positionX(), petAt.x + 40);

    // A stored place outside house 1's drag box is taken back inside it at the next placement.
    kv().setInt("villa_game_cat_pos_x_1", 99999);
    kv().setInt("villa_game_cat_pos_y_1", -400);
    v->placePetAndRoom(2);
    EXPECT_FLOAT_EQ(v->pet()->positionX(), 1940);
    EXPECT_FLOAT_EQ(v->pet()->positionY(), 150);
}

TEST_F(VillaTest, TheHousesPopupScrollsToTheNewestAndALockedHouseOnlyAnswersWithTheTip)
{
    unlockUpTo(2);
    SceneMain* map = quietMap(5);
    // The popup is looked up with no frame stepped in between, so the notification has to open it
    // within this call.
    eng::Notifications::instance().post("show_villa_view");
    auto* view = dynamic_cast<LayerVillaView*>(map->childByName(LayerVillaView::kName));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->card(3).lock->parent() == nullptr);
    // The lock's parent is what gets shown or hidden: visible on house 3, hidden on house 1, as 0
    // to 2 are unlocked.
    EXPECT_TRUE(view->card(3).lock->parent()->isVisible());
    EXPECT_FALSE(view->card(1).lock->parent()->isVisible());
    EXPECT_TRUE(view->scroll()->isAutoScrolling());
    stepSeconds(2.1);
    EXPECT_FALSE(view->scroll()->isAutoScrolling());
    touchTap(view->card(3).button);
    EXPECT_TRUE(view->tipTimeline()->isPlaying());
    EXPECT_EQ(kv().getInt("villa2InIndex", -1), -1);
    // The same scene object is still running, so the tap on the locked house restarted nothing.
    EXPECT_EQ(SceneMain::instance, map);
    // A tap on an unlocked house restarts the map on it.
    touchTap(view->card(1).button);
    stepSeconds(1.0);
    ASSERT_NE(SceneMain::instance, nullptr);
    ASSERT_NE(SceneMain::instance->villa(), nullptr);
    EXPECT_EQ(SceneMain::instance->villa()->house(), 1);
}

TEST_F(VillaTest, TheVillaGuideBuysOnTheRealMapAndBlocksItOnlyWhileThePanelOpens)
{
    // Undoes the fixture's setting, which keeps the guide away from the other tests.
    kv().setBool("firstClearHouse", false);
    StarBalance::setTopStarNum(3);
    SceneMain* map = runMap(12, EnterLevelFromType::LevelLeft);
    markStartPopupsSeen();
    // Checked before and after the guide appears: true here, false once it has been shown, so it
    // is not offered a second time.
    ASSERT_TRUE(VillaLayer::shouldShowGuide());
    stepSeconds(0.6); // the chain's first run shows it
    LayerVillaGuide* guide = nullptr;
    for (const auto& c : map->children())
        if (auto* g = dynamic_cast<LayerVillaGuide*>(c.get()))
            guide = g;
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(VillaLayer::shouldShowGuide());
    // Limited to buttons, as another kind of node in the guide may carry the same tag.
    const auto tagged = [guide](int tag)
    {
        eng::Node* found = nullptr;
        const std::function<void(eng::Node*)> walk = [&](eng::Node* node)
        {
            if (found == nullptr && dynamic_cast<eng::ui::Button*>(node) != nullptr && node->tag() == tag)
                found = node;
            for (const auto& child : node->children())
                walk(child.get());
        };
        walk(guide->root());
        return found;
    };
    touchTap(tagged(16)); // next page
    EXPECT_TRUE(map->isTouchBlocked());
    EXPECT_EQ(map->villa()->guideFlag, 1);
    // The block lasts only while the panel opens. Waiting for its end lets the buy tap below reach
    // the villa.
    stepSeconds(0.8);
    EXPECT_FALSE(map->isTouchBlocked());
    touchTap(tagged(17));                       // buy
    EXPECT_EQ(StarBalance::getTopStarNum(), 2); // house 0: one star a piece
    EXPECT_EQ(kv().getInt("furnitureIndex_0", 0), 1);
    // The purchase made through the guide also ends it.
    EXPECT_TRUE(guide->isClosing());
}

} // namespace
