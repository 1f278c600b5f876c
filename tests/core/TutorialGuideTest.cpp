// The tutorial overlay: the spotlight through a render target, the guided tap passed on through
// the touch dispatch (and every other tap swallowed), the tap tags, the steps' once-only rule
// with their progress written before they show, and the first-level card guide on a real table.

#include "src/core/TutorialGuideLayer.h"

#include "src/cardgame/CardNode.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LayerGameScreen.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/NodeBoosterButton.h"
#include "src/cardgame/NodeStreakBar.h"
#include "src/cardgame/NodeUndoButton.h"
#include "src/cardgame/SceneGameDirect.h"
#include "src/core/GameConfig.h"
#include "src/core/NodeLevelQuest.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmMapLayer.h"
#include "src/merge/MergeConfig.h"
#include "tests/core/StoreTestSupport.h"

#include "engine/base/Random.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using store_test::StoreTest;

namespace
{

// Puts two counted buttons and the overlay on one scene, so a test can tell from targetTaps and
// otherTaps which button a tap reached. The scene holds the nodes; the pointers here are only
// borrowed and must not be used once a test has removed the node.
class TutorialGuideTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // The shown flags are static and outlive a test, so a card guide shown by an earlier test
        // would count as used here. They are cleared before and after each test.
        TutorialGuideLayer::cardGuideShown.fill(0);
        target = makeButton("target", {300, 300}, [this] { ++targetTaps; });
        other = makeButton("other", {800, 500}, [this] { ++otherTaps; });
        overlay = TutorialGuideLayer::create();
        scene()->addChild(overlay, 1, "overlay");
        // Counting starts before a guide is shown, so the posts checked later all come from the
        // test's own taps.
        countPosts("guide_taped");
        stepFrames(1);
    }
    void TearDown() override
    {
        // The level number and the loaded configuration are global too; the level quest test, for
        // one, leaves level 25 behind.
        LevelData::clear();
        GameConfig::unload();
        TutorialGuideLayer::cardGuideShown.fill(0);
        StoreTest::TearDown();
    }
    // The anchor is the middle, so `at` is the button's centre. At 100 by 60 the target covers x
    // 250 to 350 and y 270 to 330, and the other button x 750 to 850 and y 470 to 530. They don't
    // overlap, so a tap on the middle of one can't hit the other.
    eng::ui::Button* makeButton(const std::string& name, eng::Vec2 at, std::function<void()> onClick)
    {
        eng::ui::Button* button = eng::ui::Button::create();
        button->setName(name);
        button->setContentSize({100, 60});
        button->setAnchor({0.5f, 0.5f});
        button->setPosition(at);
        // onClick is captured by value because the callback runs long after this method has
        // returned.
        button->setClickCallback([onClick](eng::ui::Widget*) { onClick(); });
        scene()->addChild(button);
        return button;
    }
    // Binds the booster to addGuideCopy, which takes one argument more than a WidgetCopy passes.
    // The item is captured by value, so the result can be kept and called later.
    static TutorialGuideLayer::WidgetCopy boosterCopy(GameItem booster)
    {
        return [booster](eng::Node* look, eng::Node* owner) { NodeBoosterButton::addGuideCopy(booster, look, owner); };
    }
    /// A node of class T lies somewhere below node.
    template <class T> static bool holds(const eng::Node* node)
    {
        // Searches depth first and stops at the first match. The node passed in is not tested
        // itself, only what lies below it, and subclasses of T match as well.
        for (const auto& child : node->children())
            if (dynamic_cast<const T*>(child.get()) != nullptr || holds<T>(child.get()))
                return true;
        return false;
    }
    // Counts the overlay's direct children of the spotlight's name. A lookup by name gives one
    // node and would hide a spotlight left behind by an earlier guide; a count shows it.
    int spotlights() const
    {
        int n = 0;
        for (const auto& child : overlay->children())
            n += child->name() == "nodeContentNew" ? 1 : 0;
        return n;
    }

    TutorialGuideLayer* overlay = nullptr;
    eng::ui::Button* target = nullptr;
    eng::ui::Button* other = nullptr;
    int targetTaps = 0;
    int otherTaps = 0;
};

} // namespace

TEST_F(TutorialGuideTest, TheGuidedTapGoesThroughAndEveryOtherTapIsSwallowed)
{
    EXPECT_EQ(TutorialGuideLayer::instance, overlay);
    EXPECT_FALSE(overlay->isVisible());
    // The checks below read these arguments back: 400 is the bubble's height and {0, 110} the
    // finger's offset from the catcher.
    overlay->showGuide("Tap here", 1, 400, 0, {0, 110}, target);
    EXPECT_TRUE(overlay->isVisible());
    // Tag 8 is what a plain showGuide leaves on the catcher, and its tap is the one handed on to
    // the target.
    EXPECT_EQ(overlay->tapCatcher()->tag(), 8);
    EXPECT_FLOAT_EQ(overlay->bubble()->positionY(), 400);

    // The spotlight is a picture of the target, drawn above the dim layer.
    auto* spot = dynamic_cast<eng::Sprite*>(overlay->childByName("nodeContentNew"));
    ASSERT_NE(spot, nullptr);
    ASSERT_NE(spot->texture(), nullptr);
    // The render target keeps the path of what was drawn into it. Finding the button there shows
    // that the picture was made from the real target and is not just an empty texture of the right
    // size.
    std::vector<std::string> drawn;
    for (const auto& node : spot->texture()->drawn())
        drawn.push_back(node.path);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "target"), drawn.end());
    EXPECT_EQ(spot->localZ(), 1);
    auto* finger = dynamic_cast<eng::Skeleton*>(overlay->childByName("guide"));
    ASSERT_NE(finger, nullptr);
    // The finger stands at the catcher plus the offset, and its x also takes shift(): with the
    // offset {0, 110} that is p.x + 0 + s and p.y + 110.
    const float s = float(TutorialGuideLayer::shift());
    const eng::Vec2 p = overlay->tapCatcher()->position();
    EXPECT_FLOAT_EQ(finger->positionX(), p.x + s);
    EXPECT_FLOAT_EQ(finger->positionY(), p.y + 110);

    // A tap elsewhere reaches nothing below.
    tapNode(other);
    EXPECT_EQ(otherTaps, 0);
    EXPECT_TRUE(overlay->isVisible());

    // The tap on the catcher is passed on to the target and the guide comes down.
    tapNode(overlay->tapCatcher());
    EXPECT_EQ(targetTaps, 1);
    EXPECT_FALSE(overlay->isVisible());
    // One post after two taps: the swallowed tap on the other button did not post.
    EXPECT_EQ(posts("guide_taped"), 1);
    EXPECT_EQ(spotlights(), 0);
    EXPECT_EQ(overlay->childByName("guide"), nullptr);

    // With the guide down taps reach the screen again.
    tapNode(other);
    // The count is 1 and not 2, so the tap swallowed earlier was dropped and not held back for
    // later.
    EXPECT_EQ(otherTaps, 1);
}

TEST_F(TutorialGuideTest, AGuideWithoutATargetTakesAnyTapAndHitsNothing)
{
    overlay->showGuide("Welcome", 2, 360, 0, {0, 1200}, nullptr);
    // At 100 times its size the catcher also covers the other button, so the tap aimed at that
    // button lands on the catcher. This is how the guide can close while otherTaps stays 0.
    overlay->tapCatcher()->setScale(100);
    auto* finger = overlay->childByName("guide");
    ASSERT_NE(finger, nullptr);
    EXPECT_GT(finger->positionY(), 720); // off screen
    tapNode(other);
    EXPECT_EQ(otherTaps, 0);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(posts("guide_taped"), 1);
}

TEST_F(TutorialGuideTest, ASecondGuideReplacesTheFirstSpotlight)
{
    overlay->showGuide("one", 1, 300, 0, {}, target);
    // Shown without taking the first guide down, and with two nodes to light up. One spotlight
    // must be left: the first is replaced, and both nodes share the new one.
    overlay->showGuide("two", 1, 300, 0, {}, other, target);
    EXPECT_EQ(spotlights(), 1);
    touchDown(overlay->tapCatcher()); // only the release counts
    EXPECT_TRUE(overlay->isVisible());
    overlay->tapCatcher()->setTag(2);
    touchUp();
    EXPECT_EQ(spotlights(), 0);
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(TutorialGuideTest, TheInstanceGoesWithItsOverlay)
{
    // The static instance must be cleared with the node, or later callers would reach an overlay
    // that is gone. The fixture's own overlay pointer is not used after this line.
    overlay->removeFromParent();
    EXPECT_EQ(TutorialGuideLayer::instance, nullptr);
}

TEST_F(TutorialGuideTest, AStepShowsOnceWritingItsNextNumberFirst)
{
    const GuideStepStore keyStore = GuideStepStore::key("test_guide");
    std::vector<int> seen;
    // Wraps the real store: reads go straight through, while a write is noted and then passed on.
    // A -1 in `seen` would mean that the guide was already up when its number was written.
    const GuideStepStore recording{keyStore.get, [&](int v)
                                   {
                                       // The next number is stored before the guide shows.
                                       seen.push_back(overlay->isVisible() ? -1 : v);
                                       keyStore.set(v);
                                   }};
    // Three of these values are read back below: 3 is the catcher's horizontal scale, 25 its tag,
    // and the last 0 the dim layer's opacity.
    const GuideStepRow row{nullptr, 49, 2, 360, 90, {110, 0}, 3, 1, 25, 0};
    // The first call finds no stored number, which counts as step 0, so it writes 1 and shows. The
    // second reads 1, which no longer matches step 0, and returns 0 without writing; `seen`
    // therefore holds a single 1.
    EXPECT_EQ(overlay->tryShowStep(recording, 0, row, target), 1);
    EXPECT_EQ(overlay->tryShowStep(recording, 0, row, target), 0);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(store().getInt("test_guide", -1), 1);
    EXPECT_FLOAT_EQ(overlay->tapCatcher()->scaleX(), 3);
    EXPECT_EQ(overlay->tapCatcher()->tag(), 25);
    EXPECT_EQ(overlay->dimLayer()->opacity(), 0);

    // An icon step waits for its event to run.
    overlay->removeGuide();
    const GuideStepStore icon = GuideStepStore::key("icon_guide");
    EXPECT_EQ(overlay->tryShowIconStep(icon, false, row, target), 0);
    // The default of -1 tells a missing key from a stored 0. As nothing was written, the same step
    // can still show once its event runs, as the next call does.
    EXPECT_EQ(store().getInt("icon_guide", -1), -1); // untouched
    EXPECT_EQ(overlay->tryShowIconStep(icon, true, row, target), 1);
    EXPECT_EQ(store().getInt("icon_guide", -1), 1);
}

TEST_F(TutorialGuideTest, StoredProgressOutsideTheKnownStepsShowsNothing)
{
    // One value below the steps, two beyond them, and the largest int, for which working out a
    // next number by adding one would overflow.
    for (int bad : {-5, 13, 57, 2147483647})
    {
        SCOPED_TRACE(bad);
        for (const char* key : {"merge_guide", "merge_build_guide", "merge_storage_guide", "merge_order_guide",
                                "merge_buy_item_guide", "level_quest", "medusa_guide"})
            store().setInt(key, bad);
        // The intro step and the farm step are not among the keys above, so each is set through
        // its own class.
        MergeConfig::set(EMergeConfig::IntroGuideStep, bad);
        // Each call gives 1 for a guide shown and 0 for none, so the sum stands for all of them.
        // Where a live widget is passed, the 0 comes from the stored step and not from a missing
        // target.
        int shown = overlay->tryShowMergeGuide0(target, true) + overlay->tryShowMergeGuide2(target, other) +
                    overlay->tryShowMergeBuildGuide0(target) + overlay->tryShowMergeBuildGuide1(target) +
                    overlay->tryShowMergeBuildGuide2(target) + overlay->tryShowMergeStorageGuide(target) +
                    overlay->tryShowMergeOrderGuide0(target) + overlay->tryShowMergeOrderGuide1(target) +
                    overlay->tryShowMergeBuyItemGuide(target, other) + overlay->tryShowLevelQuestGuide(target) +
                    overlay->tryShowMedusaGuide0(target, other) + overlay->tryShowMergeIntroGuide0() +
                    overlay->tryShowMergeIntroGuide1() + overlay->tryShowMedusaCardGuide(nullptr);
        FarmMapLayer::setGuideStep(bad);
        shown += overlay->tryShowFarmGuide0(target) + overlay->tryShowFarmGuide1(target) +
                 overlay->tryShowFarmGuide2(target) + overlay->tryShowFarmGuide3(target) +
                 overlay->tryShowFarmGuide4(target, other) + overlay->tryShowFarmGuide5(target) +
                 overlay->tryShowFarmGuide6(target) + overlay->tryShowFarmGuide7(target) +
                 overlay->tryShowFarmGuide8(target) + overlay->tryShowFarmGuide9(target) +
                 overlay->tryShowFarmGuide10(target) + overlay->tryShowFarmGuide11(target, other, nullptr);
        EXPECT_EQ(shown, 0);
        EXPECT_FALSE(overlay->isVisible());
        // A refused step must leave the stored number as it is, neither moving it on nor resetting
        // it.
        EXPECT_EQ(store().getInt("merge_guide", 0), bad);
    }
}

TEST_F(TutorialGuideTest, TheMergeStorageAndOrderGuidesHaveASecondPart)
{
    // The storage guide: the first tap turns it into its finger-move part, the second ends it.
    EXPECT_EQ(overlay->tryShowMergeStorageGuide(target), 1);
    EXPECT_EQ(store().getInt("merge_storage_guide", 0), 1);
    EXPECT_EQ(overlay->tapCatcher()->tag(), 11);
    // The stored number is 1 by now, so asking again while the first part is still up is refused.
    EXPECT_EQ(overlay->tryShowMergeStorageGuide(target), 0);
    touchTap(overlay->tapCatcher());
    EXPECT_EQ(store().getInt("merge_storage_guide", 0), 2);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_NE(overlay->childByName("fingerMove"), nullptr);
    EXPECT_EQ(overlay->childByName("guide"), nullptr);
    EXPECT_EQ(overlay->dimLayer()->opacity(), 0);
    touchTap(overlay->tapCatcher());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->childByName("fingerMove"), nullptr);
    // The second part had set the dim layer to 0. Closing has to put 170 back, or the next guide
    // would come up without its dimming.
    EXPECT_EQ(overlay->dimLayer()->opacity(), 170);

    // The order guide: steps 0 and 1, then its second part on the tap; already 3 just ends.
    EXPECT_EQ(overlay->tryShowMergeOrderGuide0(target), 1);
    // Taken down without a tap, the first guide leaves the stored number at 1, the step that the
    // next guide waits for.
    overlay->removeGuide();
    EXPECT_EQ(overlay->tryShowMergeOrderGuide1(target), 1);
    EXPECT_EQ(store().getInt("merge_order_guide", 0), 2);
    touchTap(overlay->tapCatcher());
    EXPECT_EQ(store().getInt("merge_order_guide", 0), 3);
    EXPECT_TRUE(overlay->isVisible());
    touchTap(overlay->tapCatcher());
    EXPECT_FALSE(overlay->isVisible());
    // The tap that ends the second part finds 3 already stored and doesn't count on to 4.
    EXPECT_EQ(store().getInt("merge_order_guide", 0), 3);
}

TEST_F(TutorialGuideTest, FeatureTagsFindTheirLayerAndAMissingOneOnlyCloses)
{
    int calls = 0;
    // A call with the wrong layer adds 100, so a final count of 1 proves both that the action ran
    // once and that it got the right node.
    TutorialGuideLayer::setTagAction(13, [&](eng::Node* layer) { calls += layer->name() == "label_22" ? 1 : 100; });
    overlay->showGuide("egg", 1, 300, 0, {}, target);
    // showGuide puts its own tag on the catcher, so a test's tag has to be set after it.
    overlay->tapCatcher()->setTag(13);
    touchTap(overlay->tapCatcher());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(calls, 0); // no layer of that name under the overlay's parent

    eng::Node* layer = eng::Node::create();
    // The layer is added beside the overlay, because the lookup goes through the children of the
    // overlay's parent.
    scene()->addChild(layer, 0, "label_22");
    overlay->showGuide("egg", 1, 300, 0, {}, target);
    overlay->tapCatcher()->setTag(13);
    touchTap(overlay->tapCatcher());
    EXPECT_EQ(calls, 1);
    // The actions are static and this one refers to the local `calls`. Left in place, it would
    // point at a dead variable as soon as the test returns.
    TutorialGuideLayer::setTagAction(13, nullptr);

    // Tags above 29 only play the sound.
    overlay->showGuide("x", 1, 300, 0, {}, target);
    overlay->tapCatcher()->setTag(40);
    touchTap(overlay->tapCatcher());
    EXPECT_TRUE(overlay->isVisible());
}

TEST_F(TutorialGuideTest, NarrowScreensGetASmallerBubble)
{
    for (int width : {1080, 1280})
    {
        // The width must be set before create(), which lays the overlay out for it. At 1080 the
        // root moves by (1080 - 1280) / 2 = -100 and the bubble shrinks to 0.85; at 1280 the shift
        // is 0 and the scale 1. Ending on 1280 leaves the width that needs no shift.
        UiTheme::screenSize = width;
        TutorialGuideLayer* layer = TutorialGuideLayer::create();
        scene()->addChild(layer);
        EXPECT_FLOAT_EQ(layer->bubble()->scale(), width < 1200 ? 0.85f : 1.0f);
        EXPECT_FLOAT_EQ(layer->rootNode()->positionX(), float((width - 1280) / 2));
    }
    EXPECT_EQ(TutorialGuideLayer::layoutFile(3), "spirit/moth_metal.csb");
    EXPECT_EQ(TutorialGuideLayer::layoutFile(0), "twostoryOnto_comp_about.csb");
    // An index without a layout, such as 9, falls back to the file of index 0.
    EXPECT_EQ(TutorialGuideLayer::layoutFile(9), "twostoryOnto_comp_about.csb");
}

namespace
{

// Runs the real level scene from the resource folder, so its tests skip when there is none. The
// overlay is not made here: the tests take it from the static instance once the level is up.
class FirstLevelGuideTest : public StoreTest
{
protected:
    void TearDown() override
    {
        LevelData::clear();
        GameConfig::unload();
        TutorialGuideLayer::cardGuideShown.fill(0);
        StoreTest::TearDown();
    }
    // Sets the level number and drops the old configuration before the scene is made, so that the
    // scene is built for level n. Four seconds are enough for the deal and the first waste card.
    // The result can be null, so callers check it first.
    LayerCardTable* startLevel(int n)
    {
        LevelData::setLevel(n);
        GameConfig::unload();
        SceneGameDirect* level = SceneGameDirect::createScene();
        // EXPECT and not ASSERT, since a fatal check can't be used in a function that returns a
        // value.
        EXPECT_NE(level, nullptr);
        eng::Stage::instance().replaceScene(level);
        stepFrames(2);
        stepSeconds(4.0);
        return LayerCardTable::getInstance();
    }
};

} // namespace

TEST_F(FirstLevelGuideTest, TheFirstLevelGuidePlaysThePointedCardAndSwallowsOtherTaps)
{
    if (resourceRoot().empty())
        GTEST_SKIP() << "no resource folder";
    LayerCardTable* table = startLevel(1);
    ASSERT_NE(table, nullptr);
    TutorialGuideLayer* overlay = TutorialGuideLayer::instance;
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->cardTable(), table);
    // The table offers the guide itself when the first waste card lands.
    ASSERT_TRUE(overlay->isVisible());
    auto* pointed = dynamic_cast<CardNode*>(overlay->guidedCard());
    ASSERT_NE(pointed, nullptr);
    EXPECT_TRUE(overlay->cardHighlight()->isVisible());
    // In a card guide the highlight takes the tap in place of the catcher, which stays hidden.
    EXPECT_FALSE(overlay->tapCatcher()->isVisible());
    // The card and both pile sizes are noted before the taps, as the play changes the piles they
    // are compared with.
    const CardRef ref = pointed->ref();
    const size_t waste = table->model().wasteCards().size();
    const size_t stock = table->model().stockCards().size();

    // A tap on the stock is swallowed by the overlay.
    ASSERT_FALSE(table->model().stockCards().empty());
    tapNode(table->nodeOf(table->model().stockCards().front())->touchWidget());
    stepSeconds(0.5);
    EXPECT_EQ(table->model().stockCards().size(), stock);
    EXPECT_TRUE(overlay->isVisible());

    // The tap on the spotlighted card plays it.
    tapNode(overlay->cardHighlight());
    stepSeconds(1.0);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(table->model().wasteCards().size(), waste + 1);
    EXPECT_EQ(table->model().wasteCards().back(), ref);

    // Once per attempt: the guide does not come back on the next draw.
    tapNode(table->nodeOf(table->model().stockCards().front())->touchWidget());
    stepSeconds(1.0);
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(FirstLevelGuideTest, EverySeedOpensLevelOneWithTheGuideOnACardThatFitsTheFirstDraw)
{
    if (resourceRoot().empty())
        GTEST_SKIP() << "no resource folder";
    for (uint32_t seed = 1; seed <= 50; ++seed)
    {
        SCOPED_TRACE(seed);
        // Seeded before the scene is created, so a failing deal can be repeated from the seed
        // shown in the trace.
        eng::random::seed(seed);
        LevelData::setLevel(1);
        GameConfig::unload();
        eng::Stage::instance().replaceScene(SceneGameDirect::createScene());
        stepFrames(2);
        LayerCardTable* table = LayerCardTable::getInstance();
        ASSERT_NE(table, nullptr);
        // Up in the frame the first waste card lands, and not before.
        TutorialGuideLayer* overlay = TutorialGuideLayer::instance;
        ASSERT_NE(overlay, nullptr);
        // The limit of 600 frames ends the wait if no card ever lands; the size check after the
        // loop then fails instead of the test hanging.
        for (int frame = 0; frame < 600 && table->model().wasteCards().empty(); ++frame)
        {
            EXPECT_FALSE(overlay->isVisible());
            stepFrames(1);
        }
        ASSERT_EQ(table->model().wasteCards().size(), 1u);
        ASSERT_TRUE(overlay->isVisible());
        const CardTableModel& model = table->model();
        // The first open card is a 5 whatever the seed, so a card that fits it is one lower or one
        // higher: 4 or 6, as checked below.
        EXPECT_EQ(model.card(model.openCard()).data.num, 5);
        ASSERT_NE(overlay->guidedCard(), nullptr);
        const TableCard& pointed = model.card(dynamic_cast<CardNode&>(*overlay->guidedCard()).ref());
        EXPECT_TRUE(pointed.isFree());
        EXPECT_TRUE(pointed.data.num == 4 || pointed.data.num == 6) << pointed.data.num;
        // The table still ends its deal; a tap on the pointed card at once waits for it.
        EXPECT_TRUE(LayerCardTable::isForbid);
        const CardRef ref = dynamic_cast<CardNode&>(*overlay->guidedCard()).ref();
        tapNode(overlay->cardHighlight());
        stepSeconds(1.0);
        EXPECT_FALSE(overlay->isVisible());
        EXPECT_EQ(model.wasteCards().back(), ref);
    }
}

TEST_F(FirstLevelGuideTest, CardGuidesOfOneRunShowOnceEachAndLevelOneEveryTime)
{
    if (resourceRoot().empty())
        GTEST_SKIP() << "no resource folder";
    LayerCardTable* table = startLevel(1);
    ASSERT_NE(table, nullptr);
    TutorialGuideLayer* overlay = TutorialGuideLayer::instance;
    ASSERT_NE(overlay, nullptr);
    CardNode* card = table->nodeOf(table->model().tableCards().front());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(overlay->tryShowLevel1Guide(card), 1);  // level 1 has no flag
    EXPECT_EQ(overlay->tryShowLevel81Guide(card), 0); // not its level

    // Only the level number changes; the table on screen is still that of level 1. The guides go
    // by the number, so no new scene is needed.
    LevelData::setLevel(81);
    // level 81: both of its guides, once each
    EXPECT_EQ(overlay->tryShowLevel81Guide(card), 1);
    EXPECT_EQ(overlay->cardHighlight()->tag(), 2); // its tap only closes
    EXPECT_EQ(overlay->tryShowLevel81Guide(card), 0);
    // The two guides of this level keep separate flags: the first being used up does not stop the
    // second.
    EXPECT_EQ(overlay->tryShowComboRemoveGuide(card), 1);
    EXPECT_EQ(overlay->tryShowComboRemoveGuide(card), 0);

    // The tag-2 tap closes without playing the card.
    const size_t waste = table->model().wasteCards().size();
    // The combo guide is up at this point, so the closing tag is put on its highlight by hand.
    overlay->cardHighlight()->setTag(2);
    touchTap(overlay->cardHighlight());
    EXPECT_FALSE(overlay->isVisible());
    stepSeconds(1);
    EXPECT_EQ(table->model().wasteCards().size(), waste);

    // The table gone under the guide, the card guide's tap finds no table and only closes.
    LevelData::setLevel(1);
    EXPECT_EQ(overlay->tryShowLevel1Guide(card), 1);
    // The overlay must not hang below the table, or removing the table would take it along and the
    // calls after that would use a dead node. From here on `table` and `card` are not touched
    // either.
    ASSERT_NE(overlay->parent(), table);
    table->removeFromParent();
    stepFrames(2);
    EXPECT_EQ(LayerCardTable::getInstance(), nullptr);
    touchTap(overlay->cardHighlight());
    EXPECT_FALSE(overlay->isVisible());
    // A tag-2 tap also just hides the overlay, so the log line is what proves that the tap looked
    // for the table and found none.
    EXPECT_TRUE(logContains("without its card table"));
}

TEST_F(TutorialGuideTest, WidgetCopyGuidesShowOnceWithALiveCopy)
{
    struct Case
    {
        const char* key;
        std::function<void()> show;
        int tag;
        // A plain function pointer will do, because each row names its own instance of holds and
        // nothing is captured.
        bool (*holdsCopy)(const eng::Node*);
    };
    // guide key, the step, the catcher's tag, the widget copied
    const Case cases[] = {
        {"miss_guide", [this] { overlay->tryShowMissGuide(target, &NodeUndoButton::addGuideCopy); }, 1,
         &holds<NodeUndoButton>},
        {"streak_guide", [this] { overlay->tryShowStreakGuide(target, &NodeStreakBar::addGuideCopy); }, 2,
         &holds<NodeStreakBar>},
        {"booster_guide4",
         [this] {
             overlay->tryShowBoosterGuide({300, 300}, GameItem::StartBooster2, boosterCopy(GameItem::StartBooster2));
         },
         3, &holds<NodeBoosterButton>},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        // On the first pass no guide is up, so removeGuide also has to cope with having nothing to
        // remove.
        overlay->removeGuide();
        c.show();
        EXPECT_TRUE(overlay->isVisible());
        EXPECT_EQ(store().getInt(c.key, 0), 1);
        EXPECT_EQ(overlay->tapCatcher()->tag(), c.tag);
        EXPECT_EQ(spotlights(), 1);
        // The copy is a live widget on a layout or holder, not a picture.
        EXPECT_EQ(dynamic_cast<eng::Sprite*>(overlay->childByName("nodeContentNew")), nullptr);
        EXPECT_TRUE(c.holdsCopy(overlay));
        overlay->removeGuide();
        // The key holds 1 after the first showing, so the same call now leaves the overlay hidden.
        c.show();
        EXPECT_FALSE(overlay->isVisible());
    }

    // The booster guide's tap reaches the level-start popup's button of that booster.
    GameItem tapped = GameItem::None;
    overlay->setBoosterTap([&](GameItem item) { tapped = item; });
    // Uses another booster than the loop above, whose guide for StartBooster2 has already been
    // used up.
    overlay->tryShowBoosterGuide({300, 300}, GameItem::StartBooster3, boosterCopy(GameItem::StartBooster3));
    touchTap(overlay->tapCatcher());
    EXPECT_EQ(tapped, GameItem::StartBooster3);
    EXPECT_FALSE(overlay->isVisible());
    // An item outside the boosters is no guide.
    overlay->tryShowBoosterGuide({300, 300}, static_cast<GameItem>(99), boosterCopy(static_cast<GameItem>(99)));
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(TutorialGuideTest, TheFarmStepsRunOnTheFarmsOwnStepAndWaitForTheirTarget)
{
    // Without its target the step would put a small catcher off screen behind the blocking panel.
    EXPECT_EQ(overlay->tryShowFarmGuide0(nullptr), 0);
    // The refused step is not used up: 0 stays stored, and the same step shows below as soon as it
    // gets a target.
    EXPECT_EQ(FarmMapLayer::getGuideStep(), 0);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->tryShowMergeOrderGuide0(nullptr), 0);
    EXPECT_EQ(store().getInt("merge_order_guide", 0), 0);

    EXPECT_EQ(overlay->tryShowFarmGuide0(target), 1);
    EXPECT_EQ(FarmMapLayer::getGuideStep(), 1);
    EXPECT_FLOAT_EQ(overlay->tapCatcher()->scaleX(), 2);
    EXPECT_EQ(overlay->tryShowFarmGuide0(target), 0);
    overlay->removeGuide();
    // Step 1 leads on by tag 29; with no map to find the next button on, the tap only closes.
    EXPECT_EQ(overlay->tryShowFarmGuide1(target), 1);
    EXPECT_EQ(overlay->tapCatcher()->tag(), 29);
    touchTap(overlay->tapCatcher());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(FarmMapLayer::getGuideStep(), 2);
    // Steps 6, 7 and 8 share their text.
    FarmMapLayer::setGuideStep(6);
    EXPECT_EQ(overlay->tryShowFarmGuide6(target), 1);
    const std::string text = overlay->bubbleText()->text();
    EXPECT_EQ(overlay->dimLayer()->opacity(), 0);
    overlay->removeGuide();
    EXPECT_EQ(overlay->tryShowFarmGuide7(target), 1);
    EXPECT_EQ(overlay->bubbleText()->text(), text);
    // The shared text is set even though step 7 keeps its bubble hidden. Step 6 stored 7, which
    // let this step run, and it stored 8 in turn.
    EXPECT_FALSE(overlay->bubble()->isVisible());
    EXPECT_EQ(FarmMapLayer::getGuideStep(), 8);
}

TEST_F(TutorialGuideTest, TheLevelQuestGuideShowsACopyAndItsTapOpensThePanel)
{
    LevelData::setLevel(10);
    NodeLevelQuest* quest = NodeLevelQuest::create();
    quest->setNodes(scene(), scene());
    EXPECT_EQ(overlay->tryShowLevelQuestGuide(quest), 0); // below level 20 the quest is not shown
    // The refusal for the low level writes nothing, so the guide is still due when level 25 is
    // reached.
    EXPECT_EQ(store().getInt("level_quest", 0), 0);

    LevelData::setLevel(25);
    EXPECT_EQ(overlay->tryShowLevelQuestGuide(quest), 1);
    EXPECT_EQ(store().getInt("level_quest", 0), 1);
    auto* copy = dynamic_cast<NodeLevelQuest*>(overlay->childByName("nodeContentNew"));
    ASSERT_NE(copy, nullptr);
    // The copy is there to be looked at: its button is off, and the tap belongs to the catcher,
    // which opens the real quest's panel.
    EXPECT_FALSE(copy->button()->isEnabled());
    EXPECT_EQ(overlay->tapCatcher()->tag(), 4);
    EXPECT_FALSE(quest->isOpen());
    touchTap(overlay->tapCatcher());
    EXPECT_TRUE(quest->isOpen());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->tryShowLevelQuestGuide(quest), 0);
    // The panel started welcome-back quests; the next test starts afresh.
    LevelQuestData::longTimeReEnterIndex = -1;
    LevelQuestData::willReward = false;
}
