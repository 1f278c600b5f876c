// The popup steps the events and the home events share: the closing sound and frames and the
// popup leaving after them without asking the map for its next popup, the loop after the
// opening, the title pair by language, and the main buttons' tag, text and handler.

#include "src/core/EventPopup.h"

#include "src/hub/SceneMain.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "tests/common/GameTest.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{

// Gives each test a plain node in the scene to act as the popup, a timeline running on it, and a
// count of the notices that ask the map for its next popup.
class EventPopupTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        owner_ = eng::Ptr<eng::Node>(eng::Node::create());
        scene()->addChild(owner_.get());
        timeline_ = eng::Ptr<eng::ui::Timeline>(eng::ui::Timeline::create());
        // The timeline runs as an action of the node, so stepping the scene also advances its
        // frames.
        owner_->runAction(timeline_.get());
        eng::Notifications::instance().addObserver(scene(), SceneMain::kCheckShowLayerNotification,
                                                   [this] { ++posts_; });
    }

    // A running total of plays of the closing sound, so a test that closes twice expects 1 and
    // then 2.
    static size_t closingSounds() { return eng::Audio::instance().playCount(soundPath("twostoryOnto_thi_tall")); }

    eng::Ptr<eng::Node> owner_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    int posts_ = 0;
};

TEST_F(EventPopupTest, CloseWithFramesPlaysTheFramesThenRunsItsStepAndLeavesWithoutAskingTheMap)
{
    int steps = 0;
    closeWithFrames(owner_.get(), timeline_.get(), 120, 140, 1.0f / 3.0f, [&steps] { ++steps; });
    EXPECT_EQ(closingSounds(), 1u);
    EXPECT_EQ(timeline_->startFrame(), 120);
    EXPECT_EQ(timeline_->endFrame(), 140);
    EXPECT_FALSE(timeline_->isLooping());
    // The wait is a third of a second: at 0.25 nothing has happened yet, and at 0.25 + 0.15 = 0.40
    // the step has run and the popup has left.
    stepSeconds(0.25);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(owner_->parent(), scene());
    stepSeconds(0.15);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(owner_->parent(), nullptr);
    EXPECT_EQ(posts_, 0) << "unlike closeEventPopup, nothing is posted";

    // Without a step and without a timeline: the sound, then the popup leaves.
    eng::Ptr<eng::Node> bare(eng::Node::create());
    scene()->addChild(bare.get());
    // The wait comes from the last argument and not from the timeline, so a popup without one
    // still closes after half a second.
    closeWithFrames(bare.get(), nullptr, 80, 100, 0.5f);
    EXPECT_EQ(closingSounds(), 2u);
    stepSeconds(0.55);
    EXPECT_EQ(bare->parent(), nullptr);
    EXPECT_EQ(posts_, 0);
}

TEST_F(EventPopupTest, ClosingStepAndOpeningLoopRunAtTheirTimeInTheOwnersSequence)
{
    // Both actions start together on the same node: the loop is due at 0.25 seconds and the
    // closing step at 0.5. The checks fall at 0.2, 0.3 and 0.55, on either side of each.
    loopFramesAfter(owner_.get(), timeline_.get(), 20, 160, 0.25f);
    owner_->runAction(eng::seq(eng::delay(0.5f), closingFramesStep(timeline_.get(), 180, 200)));
    stepSeconds(0.2);
    EXPECT_FALSE(timeline_->isPlaying());
    stepSeconds(0.1);
    EXPECT_TRUE(timeline_->isLooping());
    EXPECT_EQ(timeline_->startFrame(), 20);
    EXPECT_EQ(timeline_->endFrame(), 160);
    // Starting the loop makes no closing sound; that belongs to the closing step alone.
    EXPECT_EQ(closingSounds(), 0u);
    stepSeconds(0.25);
    EXPECT_EQ(closingSounds(), 1u);
    // The closing frames replace the endless loop and play once; a loop left on would never reach
    // an end.
    EXPECT_FALSE(timeline_->isLooping());
    EXPECT_EQ(timeline_->startFrame(), 180);
    EXPECT_EQ(timeline_->endFrame(), 200);
    EXPECT_EQ(owner_->parent(), scene()) << "a step alone leaves the popup in place";
}

TEST_F(EventPopupTest, TitlePairShowsThePictureInLanguageZeroTheTextElseAndAlwaysFillsTheText)
{
    for (int language : {0, 3})
    {
        SCOPED_TRACE(language);
        LangText::setLanguageIndex(language);
        // The node starts without children, and the lookups add the ones they miss. The order of
        // the children therefore shows the order of the lookups.
        eng::Ptr<eng::Node> named(eng::Node::create());
        eng::ui::Text* label = showTitlePair(named.get(), "title_picture", "title", "Well done");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label, eng::ui::findChild(named.get(), "title"));
        EXPECT_EQ(named->children().front()->name(), "title_picture") << "the picture is looked up first";
        EXPECT_EQ(named->childByName("title_picture")->isVisible(), language == 0);
        EXPECT_EQ(label->isVisible(), language != 0);
        EXPECT_EQ(label->text(), "Well done");

        // The form without names takes them from the string table: entry 89 for the text and 90
        // for the picture.
        eng::Ptr<eng::Node> byEntry(eng::Node::create());
        label = showTitlePair(byEntry.get(), "Help");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->name(), getTableString(89));
        EXPECT_EQ(byEntry->childByName(getTableString(90))->isVisible(), language == 0);
        EXPECT_EQ(label->text(), "Help");
    }
    // Without a node there is no label, and the call returns null instead of failing.
    EXPECT_EQ(showTitlePair(nullptr, "Help"), nullptr);
}

TEST_F(EventPopupTest, MainButtonsCarryTheirTagTextAndHandler)
{
    // No button here carries the tag -1, so it stands for "not touched yet".
    int touched = -1;
    const auto handler = [&touched](eng::ui::Widget* w, eng::ui::TouchEvent e)
    {
        // A tap sends more than one touch event; only its end is recorded.
        if (e == eng::ui::TouchEvent::Ended)
            touched = w->tag();
    };
    // The two binders differ in where the text goes: this one fills the button's own title, the
    // other a child named "Text".
    eng::ui::Button* titled = bindTitledButton(eng::ui::child<eng::ui::Button>(owner_.get(), "go"), 1, 39, handler);
    ASSERT_NE(titled, nullptr);
    EXPECT_EQ(titled->tag(), 1);
    EXPECT_EQ(titled->title()->text(), LangText::getStringById(39));

    eng::ui::Button* texted = bindTextButton(eng::ui::child<eng::ui::Button>(owner_.get(), "ok"), 2, 48, handler);
    ASSERT_NE(texted, nullptr);
    EXPECT_EQ(texted->tag(), 2);
    EXPECT_EQ(eng::ui::findAs<eng::ui::Text>(texted, "Text")->text(), LangText::getStringById(48));

    // The tags 1 and 2 reach the shared handler through the widget, which is how one handler can
    // tell the buttons apart.
    tapNode(titled);
    stepFrames(2);
    EXPECT_EQ(touched, 1);
    tapNode(texted);
    stepFrames(2);
    EXPECT_EQ(touched, 2);

    // A missing button is passed through as null, so a caller can bind the result of a failed
    // lookup.
    EXPECT_EQ(bindTitledButton(nullptr, 0, 3, handler), nullptr);
    EXPECT_EQ(bindTextButton(nullptr, 0, 3, handler), nullptr);
}

} // namespace
