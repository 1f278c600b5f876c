/*
 * Checks when the rating popup may appear and what its buttons do. The decision depends on the
 * level, on the stored rating count and on the static hasShow flag, which showing a popup sets.
 * The button tests create the popup directly, past that decision, and follow a tap to the stored
 * value, the message sent and the "check_show_layer" post.
 */
#include "src/core/LayerRateUs.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "src/cardgame/LevelData.h"
#include "src/core/JavaCalls.h"
#include "tests/common/GameTest.h"

#include <algorithm>

namespace
{

class RateUs : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The flag is static and would otherwise carry a popup shown in one test into the next.
        LayerRateUs::hasShow = false;
        eng::Notifications::instance().addObserver(this, "check_show_layer", [this] { ++checks_; });
    }
    void TearDown() override
    {
        eng::Notifications::instance().removeAllObservers(this);
        LayerRateUs::hasShow = false;
        GameTest::TearDown();
    }
    int rateMessages() const { return int(std::count(sentMessages().begin(), sentMessages().end(), kMessageRateApp)); }
    int checks_ = 0;
};

TEST_F(RateUs, ShowsAtTheRateLevelsOnlyUntilRatedTwiceAndOncePerLaunch)
{
    // Up to 150 the levels are a fixed list; 168, 189, 210 and 4599 (219 * 21) are multiples of
    // 21.
    for (int level : {7, 20, 38, 49, 62, 79, 95, 123, 150, 168, 189, 210, 4599 - 4599 % 21})
        EXPECT_TRUE(LayerRateUs::isRateLevel(level)) << level;
    // 147 is 7 * 21 but lies below 150, where the multiples do not count yet.
    for (int level : {1, 6, 94, 96, 151, 161, 162, 147, 169})
        EXPECT_FALSE(LayerRateUs::isRateLevel(level)) << level;

    LevelData::setLevel(168);
    EXPECT_TRUE(LayerRateUs::shouldShowPopup());
    eng::KeyValueStore::shared().setInt(LayerRateUs::kRatedKey, 2);
    EXPECT_FALSE(LayerRateUs::shouldShowPopup());
    // Back to 1, which does not block the popup, so the next refusal can come only from its having
    // been shown.
    eng::KeyValueStore::shared().setInt(LayerRateUs::kRatedKey, 1);
    scene()->addChild(LayerRateUs::create());
    EXPECT_FALSE(LayerRateUs::shouldShowPopup()); // shown in this launch
    // Another rate level does not lift the block within the same launch.
    LevelData::setLevel(189);
    EXPECT_FALSE(LayerRateUs::shouldShowPopup());
}

TEST_F(RateUs, EveryButtonClosesOnceAndTheRateButtonSendsOneMessage)
{
    struct Case
    {
        int tag;
        int rated, messages; // "good_time" and rate messages afterwards
    };
    const Case cases[] = {
        {LayerRateUs::kTagClose, 0, 0}, {LayerRateUs::kTagLater, 0, 0}, {LayerRateUs::kTagRate, 1, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tag);
        eng::KeyValueStore::shared().setInt(LayerRateUs::kRatedKey, 0);
        clearSent();
        checks_ = 0;
        LayerRateUs* popup = LayerRateUs::create();
        scene()->addChild(popup);
        stepFrames(1);
        eng::ui::Button* button = c.tag == LayerRateUs::kTagClose  ? popup->closeButton()
                                  : c.tag == LayerRateUs::kTagRate ? popup->rateButton()
                                                                   : popup->laterButton();
        ASSERT_EQ(button->tag(), c.tag);
        tapNode(button);
        stepFrames(1);
        tapNode(button); // a second tap while it closes
        // The popup is already closing, so after Close or Later this tap must not count as a
        // rating or send a message.
        tapNode(popup->rateButton());
        stepFrames(1);
        // The post waits for the end of the closing animation, by which time the popup has also
        // left the scene.
        EXPECT_EQ(checks_, 0);
        stepSeconds(0.35);
        EXPECT_EQ(checks_, 1);
        EXPECT_EQ(scene()->childCount(), 0u);
        EXPECT_EQ(eng::KeyValueStore::shared().getInt(LayerRateUs::kRatedKey, 0), c.rated);
        EXPECT_EQ(rateMessages(), c.messages);
    }
}

} // namespace
