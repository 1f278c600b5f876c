// The radial ring and the fill action, through the real stage, atlas and layout loader.

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/FillTo.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RingProgress.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <cmath>

using namespace eng;
using namespace eng::ui;
using ui_test::UiTest;

namespace
{

using RingProgressTest = UiTest;
using FillToTest = UiTest;

// Points of a 100×100 frame around its centre, on the clock face: straight up (12), right (3),
// down (6), left (9) and the four between.
struct Spot
{
    const char* name;
    Vec2 at;
};
// The order of this table matters: shownSpots writes names in it, so the expected strings below
// list the spots clockwise from twelve.
const Spot kSpots[] = {{"12", {50, 90}}, {"1:30", {80, 80}}, {"3", {90, 50}}, {"4:30", {80, 20}},
                       {"6", {50, 10}},  {"7:30", {20, 20}}, {"9", {10, 50}}, {"10:30", {20, 80}}};

// Joins the names of the spots the ring shows with single spaces, in table order, and gives an
// empty string when none shows. One string compare then checks all eight points and names the
// wrong ones on failure.
std::string shownSpots(const RingProgress* ring)
{
    std::string out;
    for (const Spot& s : kSpots)
        if (ring->isShownAt(s.at))
            out += std::string(out.empty() ? "" : " ") + s.name;
    return out;
}

} // namespace

TEST_F(RingProgressTest, FillsClockwiseFromTwelveAndClampsItsPercent)
{
    FrameAtlas::instance().addFrame("ring/timer.png", {100, 100});
    RingProgress* ring = RingProgress::create("ring/timer.png");
    scene()->addChild(ring);
    EXPECT_EQ(ring->contentSize(), (Size{100, 100}));

    // One percent is 3.6 degrees. 70 sweeps 252 degrees, so 7:30 at 225 shows and 9 at 270 does
    // not; 12.6 sweeps 45.36, just past 1:30 at 45. At 50 the spot at 6 lies exactly on the
    // closing edge and is not shown. NAN follows 250, so reading 0 proves that it empties the ring
    // and does not keep the 100 set before.
    struct Case
    {
        float percent;
        float reads;
        const char* shown;
    };
    // percent set, percent read, the clock spots inside the filled sector
    const Case cases[] = {
        {0, 0, ""},
        {50, 50, "12 1:30 3 4:30"},
        {70, 70, "12 1:30 3 4:30 6 7:30"},
        {100, 100, "12 1:30 3 4:30 6 7:30 9 10:30"},
        {-5, 0, ""},
        {250, 100, "12 1:30 3 4:30 6 7:30 9 10:30"},
        {NAN, 0, ""},
        {12.6f, 12.6f, "12 1:30"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.percent);
        ring->setPercent(c.percent);
        EXPECT_FLOAT_EQ(ring->percent(), c.reads);
        EXPECT_EQ(shownSpots(ring), c.shown);
    }
    // Only the NAN case logs this; -5 and 250 are clamped without it.
    EXPECT_EQ(logCount("percent is not a number"), 1);

    // Points outside the frame are never shown; the midpoint moves the centre of the sweep.
    ring->setPercent(100);
    EXPECT_FALSE(ring->isShownAt({-1, 50}));
    EXPECT_FALSE(ring->isShownAt({50, 101}));
    ring->setPercent(25);
    // With the centre in the lower left corner, the quarter from twelve to three covers the whole
    // frame, so points near both of its edges show at 25 percent.
    ring->setMidpoint({0, 0});
    EXPECT_TRUE(ring->isShownAt({10, 90}));
    EXPECT_TRUE(ring->isShownAt({90, 10}));
    ring->setMidpoint({NAN, 0.5f});
    // A midpoint with one bad coordinate is refused as a whole: the valid 0.5 is not taken either.
    EXPECT_EQ(ring->midpoint(), (Vec2{0, 0}));
    EXPECT_EQ(ring->describe(), "25.0% frame=\"ring/timer.png\" midpoint=(0.00,0.00)");
}

TEST_F(RingProgressTest, TakesASpritesPlaceAndComesFromLayouts)
{
    FrameAtlas::instance().addFrame("ring/bar.png", {80, 40});
    Node* holder = Node::create();
    scene()->addChild(holder);
    Sprite* sprite = Sprite::createWithFrameName("ring/bar.png");
    // Each value set here differs from its neighbours, so a property that was mixed up or left out
    // on the way to the ring shows below.
    sprite->setPosition({30, 40});
    sprite->setAnchor({0, 1});
    sprite->setScale(2, 3);
    holder->addChild(sprite, 7, "progress");

    RingProgress* ring = RingProgress::createInPlaceOf(sprite, 40);
    ASSERT_NE(ring, nullptr);
    // The count stays 1 and the name now finds the ring, so the sprite has left the holder.
    EXPECT_EQ(holder->childCount(), 1u);
    EXPECT_EQ(holder->childByName("progress"), ring);
    EXPECT_EQ(ring->frameName(), "ring/bar.png");
    EXPECT_EQ(ring->position(), (Vec2{30, 40}));
    EXPECT_EQ(ring->anchor(), (Vec2{0, 1}));
    EXPECT_EQ(ring->scaleY(), 3);
    EXPECT_EQ(ring->localZ(), 7);
    EXPECT_FLOAT_EQ(ring->percent(), 40);
    EXPECT_EQ(RingProgress::createInPlaceOf(nullptr), nullptr);

    LayoutRoot* root = LayoutLoader::loadFromText("ring.csb", R"({ "children": [
        {"type": "ring", "name": "timer", "frame": "ring/bar.png", "percent": 70, "midpoint": [0.5, 0]}]})");
    auto* fromLayout = child<RingProgress>(root, "timer");
    ASSERT_NE(fromLayout, nullptr);
    EXPECT_EQ(fromLayout->describe(), "70.0% frame=\"ring/bar.png\" midpoint=(0.50,0.00)");
}

TEST_F(FillToTest, LandsExactlyOnItsFrameAndPausesWithItsNode)
{
    FrameAtlas::instance().addFrame("bar.png", {200, 20});
    ProgressBar* bar = ProgressBar::create("bar.png", 10);
    RingProgress* ring = RingProgress::create("bar.png", 90);
    scene()->addChild(bar);
    scene()->addChild(ring);

    bar->runAction(fillTo(0.5f, 60));
    ring->runAction(ease(fillTo(0.5f, 30), Easing::SineOut));
    stepFrames(15);
    // Half of the 30 frames: 10 + (60 - 10) / 2 = 35.
    EXPECT_NEAR(bar->percent(), 35, 1e-3);
    EXPECT_GT(ring->percent(), 30);
    // A linear fill from 90 to 30 would stand at 60 here; the sine ease has covered about 71
    // percent of the way and stands near 47.6.
    EXPECT_LT(ring->percent(), 60) << "eased: past the middle at half time";

    bar->pause();
    stepFrames(30);
    EXPECT_NEAR(bar->percent(), 35, 1e-3) << "paused with its node";
    EXPECT_EQ(ring->percent(), 30.0f) << "the ring landed exactly on its 30th frame";
    bar->resume();
    // The bar had 15 of its 30 frames left when it was paused, so 14 leave it short and the next
    // one lands it.
    stepFrames(14);
    EXPECT_LT(bar->percent(), 60);
    stepFrames(1);
    EXPECT_EQ(bar->percent(), 60.0f);
    // 60 percent of the frame's width of 200.
    EXPECT_FLOAT_EQ(bar->filledRect().size.width, 120);

    // Bad targets and durations change nothing; a target out of range is clamped.
    bar->runAction(fillTo(0.2f, NAN));
    ring->runAction(fillTo(INFINITY, 10));
    stepFrames(20);
    EXPECT_EQ(bar->percent(), 60.0f);
    EXPECT_EQ(ring->percent(), 30.0f);
    // Both refusals log a line with this same start, whether the duration or the target is the bad
    // value.
    EXPECT_EQ(logCount("FillTo: duration"), 2);
    bar->runAction(fillTo(0.1f, 400));
    Node* plain = Node::create();
    scene()->addChild(plain);
    plain->runAction(fillTo(0.1f, 50));
    // Six frames are the whole 0.1 seconds. The plain node has nothing to fill, which is logged
    // and harms nothing else.
    stepFrames(6);
    EXPECT_EQ(bar->percent(), 100.0f);
    EXPECT_TRUE(logContains("has no percent"));
}
