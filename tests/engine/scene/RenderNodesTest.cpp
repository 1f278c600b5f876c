// Render targets, particles and skeletons, stepped through the real stage.

#include "engine/scene/NodePath.h"
#include "engine/scene/Particles.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/scene/RenderTestSupport.h"

using namespace eng;
using render_test::RenderTest;

namespace
{

using RenderTargetTest = RenderTest;
using ParticlesTest = RenderTest;

class SkeletonTest : public RenderTest
{
protected:
    void TearDown() override
    {
        Skeleton::clearAnimationLengths();
        RenderTest::TearDown();
    }
};

Sprite* addSprite(Node* parent, const char* name, const char* frame, Vec2 at)
{
    Sprite* sprite = Sprite::createWithFrameName(frame);
    sprite->setPosition(at);
    parent->addChild(sprite, 0, name);
    return sprite;
}

} // namespace

TEST_F(RenderTargetTest, RecordsDrawnNodesAndReadsBackAlpha)
{
    // The egg is opaque in its left half only; the card has no mask.
    auto eggMask = std::make_shared<AlphaMask>();
    eggMask->width = 2;
    eggMask->height = 1;
    eggMask->alpha = {255, 0};
    FrameAtlas::instance().addFrame("egg.png", {40, 40}, eggMask);
    FrameAtlas::instance().addFrame("card.png", {50, 50});

    Node* board = Node::create();
    scene()->addChild(board, 0, "board");
    addSprite(board, "egg", "egg.png", {100, 100});                  // box 80..120 × 80..120
    Sprite* card = addSprite(board, "card", "card.png", {300, 100}); // box 275..325 × 75..125
    Sprite* behind = addSprite(card, "behind", "card.png", {25, 25});
    behind->setLocalZ(-1);
    Sprite* hidden = addSprite(board, "hidden", "card.png", {500, 100});
    hidden->setVisible(false);

    RenderTarget* target = RenderTarget::create(1080, 720);
    target->begin();
    target->visit(findByPath(scene(), "board/egg"));
    target->visit(card);
    target->visit(hidden);
    target->end();

    EXPECT_EQ(target->drawnPaths(), (std::vector<std::string>{"board/egg", "board/card/behind", "board/card"}));
    EXPECT_EQ(target->alphaAt({90, 100}), 255);  // the egg's opaque half
    EXPECT_EQ(target->alphaAt({110, 100}), 0);   // its clear half
    EXPECT_EQ(target->alphaAt({300, 100}), 255); // the card
    EXPECT_EQ(target->alphaAt({500, 100}), 0);   // hidden: not drawn
    EXPECT_EQ(target->alphaAt({700, 500}), 0);
    EXPECT_EQ(target->drawn()[0].box, Rect(80, 80, 40, 40));

    // The result as a sprite, flipped on Y and centred on the screen, shows the same alpha.
    Sprite* spotlight = target->makeSprite();
    EXPECT_TRUE(spotlight->flipY());
    EXPECT_EQ(spotlight->contentSize(), Size(1080, 720));
    spotlight->setPosition(540, 360);
    scene()->addChild(spotlight, 1, "nodeContentNew");
    for (Vec2 world : {Vec2(90, 100), Vec2(110, 100), Vec2(300, 90), Vec2(700, 500)})
    {
        SCOPED_TRACE(testing::Message() << world.x << "," << world.y);
        EXPECT_EQ(spotlight->alphaAt(spotlight->toNode(world)), target->alphaAt(world));
    }

    // A new picture leaves the sprite with the old one; half-opaque covers composite.
    card->setOpacity(128); // cascades to the card behind it
    target->begin();
    target->visit(card);
    target->end();
    EXPECT_EQ(target->alphaAt({290, 90}), 192); // 128 over 128
    EXPECT_EQ(target->alphaAt({90, 100}), 0);
    EXPECT_EQ(spotlight->alphaAt(spotlight->toNode({90, 100})), 255);

    target->visit(card);
    EXPECT_TRUE(logContains("visit outside begin"));
    EXPECT_EQ(target->drawn().size(), 2u);
}

TEST_F(RenderTargetTest, SpriteDrawnCentredIsReadBackAsAnImage)
{
    // An egg whose top half is opaque, deep inside a moved board; its box keeps a render target
    // of the egg's size. Drawn centred with its own transform only, rows read from the top.
    auto eggMask = std::make_shared<AlphaMask>();
    eggMask->width = 1;
    eggMask->height = 2;
    eggMask->alpha = {255, 0};
    FrameAtlas::instance().addFrame("egg_shell.png", {60, 80}, eggMask);
    Node* board = Node::create();
    board->setPosition(400, 300);
    scene()->addChild(board, 0, "board");
    Sprite* egg = addSprite(board, "egg", "egg_shell.png", {120, 50});
    RenderTarget* target = RenderTarget::create(60, 80);
    target->setVisible(false);
    board->addChild(target);

    const Vec2 kept = egg->position();
    egg->setPosition(30, 40);
    target->begin();
    target->visit(egg, Transform::identity());
    target->end();
    egg->setPosition(kept);

    EXPECT_EQ(target->imageAlpha(30, 10), 255); // near the top: opaque
    EXPECT_EQ(target->imageAlpha(30, 70), 0);   // near the bottom: clear
    EXPECT_EQ(target->imageAlpha(60, 10), 0);   // outside the picture
    target->clear();
    EXPECT_EQ(target->imageAlpha(30, 10), 0);
    EXPECT_TRUE(target->drawn().empty());
}

TEST_F(ParticlesTest, AutoRemoveLeavesTheParentWhenTheDurationEnds)
{
    struct Case
    {
        float duration;
        int framesToFinish;
    };
    for (const Case c : {Case{Particles::kDefaultDuration, 60}, Case{0.5f, 30}})
    {
        SCOPED_TRACE(c.duration);
        Ptr<Particles> fx = Particles::create("difference/twostoryOnto_non_meta.plist");
        fx->setDuration(c.duration);
        fx->setAutoRemoveOnFinish(true);
        scene()->addChild(fx, 100);
        stepFrames(c.framesToFinish - 1);
        EXPECT_TRUE(fx->isSystemActive());
        EXPECT_EQ(fx->parent(), scene());
        stepFrames(1);
        EXPECT_FALSE(fx->isSystemActive());
        EXPECT_EQ(fx->parent(), nullptr);
    }
    EXPECT_EQ(logCount("twostoryOnto_non_meta.plist"), 1);
}

TEST_F(ParticlesTest, ForeverRunsUntilStoppedAndResetRestarts)
{
    Ptr<Particles> forever = Particles::create("unique/shor_nurse.plist");
    forever->setDuration(Particles::kForever);
    forever->setAutoRemoveOnFinish(true);
    scene()->addChild(forever);
    stepSeconds(10);
    EXPECT_TRUE(forever->isSystemActive());
    forever->stopSystem();
    EXPECT_FALSE(forever->isSystemActive());
    EXPECT_EQ(forever->parent(), scene()); // it leaves in the next frame, not under the caller
    stepFrames(1);
    EXPECT_EQ(forever->parent(), nullptr);

    Particles* kept = Particles::create("unique/midd_wind.plist");
    scene()->addChild(kept, 0, "kept");
    stepFrames(60);
    EXPECT_FALSE(kept->isSystemActive());
    EXPECT_EQ(find("kept"), kept);
    kept->resetSystem();
    EXPECT_TRUE(kept->isSystemActive());
    stepFrames(59);
    EXPECT_TRUE(kept->isSystemActive());
    stepFrames(1);
    EXPECT_FALSE(kept->isSystemActive());
    EXPECT_NE(dumpTree(scene()).find("file=\"unique/midd_wind.plist\" stopped"), std::string::npos);
}

TEST_F(SkeletonTest, QueuedAnimationsStartOnTheFrameClock)
{
    const char* skel = "ear_rule/ear_introspection/woodpecker.skel";
    Skeleton::setAnimationLength(skel, "fly_peck", 0.4f);
    Skeleton* bird = Skeleton::create(skel, "ear_rule/ear_introspection/woodpecker.atlas", 0.9f);
    scene()->addChild(bird, 101, "bird");
    EXPECT_EQ(bird->currentAnimation(0), "");

    bird->setAnimation(0, "fly_up", false);
    bird->addAnimation(0, "fly_up_go", false, 0.25f); // 15 frames after fly_up started
    bird->addAnimation(0, "fly_peck", false, 0.5f);   // 30 frames after that
    bird->addAnimation(0, "fly_stop", false, 0);      // when fly_peck's 0.4 s are played: 24 frames
    bird->addAnimation(0, "fly_up_go", true, -0.1f);  // fly_stop's 1 s less 0.1 s: 54 frames
    EXPECT_EQ(bird->queuedCount(0), 4u);

    struct Step
    {
        int frames;
        const char* before; // the animation one frame before the switch
        const char* after;
    };
    for (const Step s : {Step{15, "fly_up", "fly_up_go"}, Step{30, "fly_up_go", "fly_peck"},
                         Step{24, "fly_peck", "fly_stop"}, Step{54, "fly_stop", "fly_up_go"}})
    {
        SCOPED_TRACE(s.after);
        stepFrames(s.frames - 1);
        EXPECT_EQ(bird->currentAnimation(0), s.before);
        stepFrames(1);
        EXPECT_EQ(bird->currentAnimation(0), s.after);
    }
    EXPECT_TRUE(bird->isLooping(0));
    EXPECT_EQ(bird->queuedCount(0), 0u);
    EXPECT_NE(dumpTree(scene()).find("track0=fly_up_go loop"), std::string::npos);

    // A new animation drops the queue.
    bird->addAnimation(0, "later", false, 0.5f);
    bird->setAnimation(0, "fly_peck", false);
    EXPECT_EQ(bird->queuedCount(0), 0u);
    stepFrames(24);
    EXPECT_TRUE(bird->isComplete(0));
    EXPECT_EQ(bird->currentAnimation(0), "fly_peck"); // a finished one-shot holds its last pose
}

TEST_F(SkeletonTest, TimeScaleZeroFreezesAndEmptyTracksStartAfterTheirDelay)
{
    Skeleton* chest =
        Skeleton::create("ear_rule/ear_avenue/chest_blue_once.skel", "ear_rule/ear_avenue/chest_blue_once.atlas", 1.0f);
    Skeleton::create("ear_rule/ear_avenue/chest_blue_once.skel", "ear_rule/ear_avenue/chest_blue_once.atlas");
    EXPECT_EQ(logCount("chest_blue_once.skel"), 1);
    EXPECT_EQ(logCount("chest_blue_once.atlas"), 1);
    scene()->addChild(chest);

    chest->addAnimation(0, "init", false, 0); // an empty track with no delay plays at once
    EXPECT_EQ(chest->currentAnimation(0), "init");
    chest->addAnimation(1, "box", true, 0.5f);
    EXPECT_EQ(chest->currentAnimation(1), "");

    chest->setTimeScale(0);
    stepSeconds(5);
    EXPECT_FLOAT_EQ(chest->trackTime(0), 0);
    EXPECT_EQ(chest->currentAnimation(1), "");

    chest->setTimeScale(2); // twice as fast: the 0.5 s delay passes in 15 frames
    stepFrames(14);
    EXPECT_EQ(chest->currentAnimation(1), "");
    stepFrames(1);
    EXPECT_EQ(chest->currentAnimation(1), "box");
    EXPECT_NEAR(chest->trackTime(0), 0.5, 1e-5);

    chest->clearTrack(0);
    EXPECT_EQ(chest->currentAnimation(0), "");
    EXPECT_EQ(chest->currentAnimation(1), "box");
}

// Timing files: the lengths and durations the game waits for, from our own JSON beside the
// skeleton and particle files; bad entries and missing files keep the defaults.
TEST_F(SkeletonTest, AnimationLengthsComeFromTheTimingFile)
{
    writeFile("skeletons/farm/build_item.json",
              R"({"animations": {"build": 2.5, "idle": 0.75, "broken": "long", "back": -1}})");
    writeFile("skeletons/farm/damaged.json", R"({"animations": {"build": )");
    struct Case
    {
        const char* file;
        const char* animation;
        float length;
    };
    // skeleton file, animation, length read
    const Case cases[] = {
        {"farm/build_item.skel", "build", 2.5f},  {"farm/build_item.skel", "idle", 0.75f},
        {"farm/build_item.skel", "broken", 1.0f}, {"farm/build_item.skel", "back", 1.0f},
        {"farm/build_item.skel", "other", 1.0f},  {"farm/damaged.skel", "build", 1.0f},
        {"farm/none.skel", "build", 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + " " + c.animation);
        EXPECT_FLOAT_EQ(Skeleton::animationLength(c.file, c.animation), c.length);
    }
    EXPECT_TRUE(logContains("'broken' has no length"));
    EXPECT_TRUE(logContains("damaged JSON"));

    // A length set in code wins; a one-shot completes after the file's length.
    Skeleton::setAnimationLength("farm/build_item.skel", "idle", 0.5f);
    EXPECT_FLOAT_EQ(Skeleton::animationLength("farm/build_item.skel", "idle"), 0.5f);
    Skeleton* item = Skeleton::create("farm/build_item.skel", "farm/build_item.atlas");
    scene()->addChild(item);
    item->setAnimation(0, "build", false);
    stepFrames(149);
    EXPECT_FALSE(item->isComplete());
    stepFrames(1);
    EXPECT_TRUE(item->isComplete());
}

TEST_F(ParticlesTest, DurationComesFromTheTimingFileUnlessSet)
{
    writeFile("particles/effect/stars.json", R"({"duration": 0.5})");
    writeFile("particles/effect/rain.json", R"({"duration": -1})");
    writeFile("particles/effect/odd.json", R"({"length": 3})");
    EXPECT_FLOAT_EQ(Particles::create("effect/stars.plist")->duration(), 0.5f);
    EXPECT_EQ(Particles::create("effect/rain.plist")->duration(), Particles::kForever);
    EXPECT_FLOAT_EQ(Particles::create("effect/odd.plist")->duration(), Particles::kDefaultDuration);
    EXPECT_FLOAT_EQ(Particles::create("effect/none.plist")->duration(), Particles::kDefaultDuration);
    EXPECT_TRUE(logContains("no \"duration\""));

    Ptr<Particles> stars(Particles::create("effect/stars.plist"));
    stars->setAutoRemoveOnFinish(true);
    scene()->addChild(stars.get());
    stepFrames(29);
    EXPECT_TRUE(stars->isSystemActive());
    stepFrames(1);
    EXPECT_FALSE(stars->isSystemActive());
    EXPECT_EQ(stars->parent(), nullptr) << "auto-removed when the file's duration ends";
}
