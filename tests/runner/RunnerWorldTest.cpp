// Level building and bad input (body geometry by kind, markers, property strings, clamped level
// index), the run world's level choice and finish, and the revive through the pause scene.

#include "src/runner/LayerRunBackground.h"
#include "src/runner/LayerRunHud.h"
#include "src/runner/NodeRunDropBridge.h"
#include "src/runner/NodeRunGround.h"
#include "src/runner/NodeRunSkyGround.h"
#include "src/runner/NodeRunSlippy.h"
#include "src/runner/NodeRunWater.h"
#include "src/runner/RunNames.h"
#include "src/runner/ScenePause.h"
#include "tests/common/BarePatch.h"
#include "tests/runner/RunnerTest.h"

#include "engine/input/TouchDispatch.h"
#include "engine/physics/Tether.h"
#include "engine/picture/Picture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

namespace runner_test
{
namespace
{

// Builds level pieces on bare nodes, and whole levels from the layouts, then checks the bodies,
// the scrolling and the scene changes that follow. Most cases start a run first, because the
// helpers reach the world through the scene that is running. Pieces read their length and place
// from a node's position and property string, so a case can feed them bad values without a layout
// file. Speed, progress and checkpoints are static and survive a scene, so the order in which they
// are set and a run is started matters.
class RunnerWorldTest : public RunnerTest
{
protected:
    // Needs a running runner scene, as game() follows the running scene without a check. The node
    // is added to the world's content, so the tree holds it and the returned pointer is just a
    // view.
    static eng::Node* layoutNode(float x = 0, float y = 0, std::string_view ext = {})
    {
        eng::Node* node = eng::Node::create();
        node->setPosition(x, y);
        node->setExtensionData(ext);
        game()->world()->content()->addChild(node);
        return node;
    }
    // Takes the first shape of the body. A piece with bad input has no body at all, so callers
    // assert on the body before asking.
    static const eng::BodyShape& shape(eng::Node* node) { return node->body()->shapes().front(); }
    // Keeps the order of the children and skips whatever is not a sprite, such as the piece object
    // that is attached beside its pictures.
    static std::vector<float> spriteXs(eng::Node* node)
    {
        std::vector<float> xs;
        for (const auto& child : node->children())
            if (dynamic_cast<eng::Sprite*>(child.get()))
                xs.push_back(child->positionX());
        return xs;
    }
};

TEST_F(RunnerWorldTest, BodiesOfTheMeasuredKinds)
{
    startRun();
    struct Case
    {
        const char* what;
        // A function and not a ready node, since building has to wait until the run exists; each
        // one is called inside the loop below.
        std::function<eng::Node*()> build;
        eng::Size size;
        eng::Vec2 offset;
    };
    const Case cases[] = {
        {"water 3",
         []
         {
             // Three tiles of 161 give 483. The centre is the whole half, 241 and not 241.5, and
             // it lies a full height below the node where the grounds use half a height.
             eng::Node* n = layoutNode();
             NodeRunWater::create()->setNodes(n, game(), 3);
             return n;
         },
         {483, 45},
         {241, -45}},
        {"sky ground 3",
         []
         {
             // The width is 99 + 192 * len, here 99 + 576 = 675. The centre is moved 7.5 to the
             // right of the half: 337.5 + 7.5 = 345.
             eng::Node* n = layoutNode();
             NodeRunSkyGround::create()->setNodes(n, game(), 3);
             return n;
         },
         {675, 43},
         {345, -21.5f}},
        {"sky ground 8",
         []
         {
             // The same rule for a long piece: 99 + 8 * 192 = 1635, and 817.5 + 7.5 = 825.
             eng::Node* n = layoutNode();
             NodeRunSkyGround::create()->setNodes(n, game(), 8);
             return n;
         },
         {1635, 43},
         {825, -21.5f}},
        {"peel 0",
         []
         {
             // Half of 212 is 106, and the centre lies 8 further right at 114. Kind 1 below keeps
             // that shift: 171 + 8 = 179.
             eng::Node* n = layoutNode();
             NodeRunSlippy::create()->setNodes(n, game(), 0);
             return n;
         },
         {212, 43},
         {114, -21.5f}},
        {"peel 1",
         []
         {
             eng::Node* n = layoutNode();
             NodeRunSlippy::create()->setNodes(n, game(), 1);
             return n;
         },
         {342, 43},
         {179, -21.5f}},
        {"ground 0",
         []
         {
             // An end of 0 means that none is given, and the ground takes its own width of 454.
             // The offset is exactly half the size, so the top edge lies level with the node.
             eng::Node* n = layoutNode();
             NodeRunGround::create()->setNodes(n, game(), 0, 0);
             return n;
         },
         {454, 115},
         {227, -57.5f}},
        {"ground to end 2000 from 100",
         []
         {
             // The position counts as a whole 100, so the width is 2000 - 100 = 1900 and not
             // 1899.3.
             eng::Node* n = layoutNode(100.7f);
             NodeRunGround::create()->setNodes(n, game(), 0, 2000);
             return n;
         },
         {1900, 115},
         {950, -57.5f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        eng::Node* node = c.build();
        ASSERT_NE(node->body(), nullptr);
        EXPECT_FLOAT_EQ(shape(node).size.width, c.size.width);
        EXPECT_FLOAT_EQ(shape(node).size.height, c.size.height);
        EXPECT_FLOAT_EQ(shape(node).offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(shape(node).offset.y, c.offset.y);
    }
}

TEST_F(RunnerWorldTest, PicturesOfWaterAndSkyGround)
{
    startRun();
    eng::Node* water = layoutNode();
    NodeRunWater::create()->setNodes(water, game(), 3);
    // The centres of the second and third tile, 1.5 * 161 and 2.5 * 161. Three lengths of water
    // add two sprites, so none is added for the first.
    EXPECT_EQ(spriteXs(water), (std::vector<float>{241.5f, 402.5f}));
    eng::Node* small = layoutNode();
    NodeRunSkyGround::create()->setNodes(small, game(), 3);
    EXPECT_TRUE(spriteXs(small).empty());
    eng::Node* large = layoutNode();
    NodeRunSkyGround::create()->setNodes(large, game(), 8);
    const std::vector<float> xs = spriteXs(large);
    ASSERT_EQ(xs.size(), 8u);
    // The tiles are 192 apart: 245 + 6 * 192 = 1397 and 245 + 7 * 192 = 1589. The short piece
    // above adds no sprites, so the two lengths take different paths.
    EXPECT_FLOAT_EQ(xs.front(), 245);
    EXPECT_FLOAT_EQ(xs[6], 1397);
    EXPECT_FLOAT_EQ(xs.back(), 1589);
}

TEST_F(RunnerWorldTest, PropertyStrings)
{
    struct Case
    {
        const char* text;
        const char* key;
        int value;
    };
    // Keys and values alternate between the stars. A missing key, a key with nothing after it and
    // a value that is no number all read 0, but a negative number comes through as it is, so the
    // pieces have to deal with -4 themselves.
    const Case cases[] = {
        {"len*3*left*1", "len", 3}, {"len*3*left*1", "left", 1}, {"ab", "ab", 0},
        {"len", "len", 0},          {"len*12", "len", 12},       {"len*x7", "len", 0},
        {"end*900", "len", 0},      {"len*-4", "len", -4},       {"", "len", 0},
        {"a*1*b", "b", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayerRunGame::readProperty(c.text, c.key), c.value) << c.text << " / " << c.key;
}

TEST_F(RunnerWorldTest, MarkersAndBadLengths)
{
    startRun();
    // A small layout made by hand. The holders and pieces must carry these names, since buildLevel
    // recognises them by name, and the property strings have to be in place before it runs.
    eng::Node* content = eng::Node::create();
    eng::Node* grounds = eng::Node::create();
    content->addChild(grounds, 0, "Grounds");
    eng::Node* ground1x = eng::Node::create();
    grounds->addChild(ground1x, 0, "NodeGround1x");
    eng::Node* badEnd = eng::Node::create();
    badEnd->setPosition(500, 0);
    // The node stands at 500 and its end at 10, which would make a width of -490. The piece is
    // skipped with a log line, and the rest of the level is still built.
    badEnd->setExtensionData("len*0*end*10");
    grounds->addChild(badEnd, 0, "NodeGroundX");
    eng::Node* bridges = eng::Node::create();
    content->addChild(bridges, 0, "DropBridges");
    eng::Node* bridge = eng::Node::create();
    bridge->setExtensionData("len*-4");
    bridges->addChild(bridge, 0, run_names::name(run_names::kDropBridge) + "_1");
    eng::Node* skies = eng::Node::create();
    content->addChild(skies, 0, "SkyGrounds");
    eng::Node* sky = eng::Node::create();
    sky->setExtensionData("len*-4");
    skies->addChild(sky, 0, "NodeSkyGroundX");
    game()->world()->content()->addChild(content);
    game()->buildLevel(content);

    ASSERT_NE(ground1x->body(), nullptr);
    EXPECT_FLOAT_EQ(shape(ground1x).size.width, 547 + 277);
    EXPECT_EQ(badEnd->body(), nullptr) << "an end left of the node builds no body";
    EXPECT_TRUE(logContains("runner: ground"));
    EXPECT_TRUE(bridge->children().size() == 1u) << "no planks, only the bridge object";
    ASSERT_NE(sky->body(), nullptr);
    // With the length taken as 0 the width formula leaves its fixed part: 99 + 0 * 192 = 99.
    EXPECT_FLOAT_EQ(shape(sky).size.width, 99) << "a negative len reads 0";

    eng::Node* water = layoutNode();
    NodeRunWater::create()->setNodes(water, game(), 0);
    EXPECT_EQ(water->body(), nullptr);
}

TEST_F(RunnerWorldTest, LevelIndexFromEventLevelAndRestarts)
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    struct Case
    {
        int level, restarts, index;
    };
    // The index is not a plain sum: 8 with 5 restarts gives 13, but 2 with 7 gives 7. Levels
    // outside the range are pulled to its ends, 99 to 20 and 0 to 1.
    for (const Case& c : {Case{1, 0, 1}, Case{2, 7, 7}, Case{8, 5, 13}, Case{99, 0, 20}, Case{0, 0, 1}})
    {
        store.setInt("monkey_level", c.level);
        store.setInt("monkey_restart_times", c.restarts);
        EXPECT_EQ(LayerRunWorld::level(), c.index) << c.level << " + " << c.restarts;
    }
    // Stored before the run starts, because the scene picks its level as it is built.
    store.setInt("monkey_level", 99);
    startRun();
    EXPECT_EQ(game()->levelIndex(), 20);
    // The marker's place comes from the layout, so a position other than 0 shows that a real
    // layout was loaded for the clamped index.
    EXPECT_NE(game()->world()->seekByName(run_names::name(run_names::kFinishMarker))->positionX(), 0)
        << "the level 20 layout loaded";
    EXPECT_TRUE(logContains("outside 1..20"));
}

TEST_F(RunnerWorldTest, NextLevelCountsOneToThirteen)
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    // With nothing stored the count stands at 1, so the first call gives 2. From 13 it wraps to 1,
    // although the layouts go up to 20.
    LayerRunWorld::nextLevel();
    EXPECT_EQ(store.getInt("monkey_run_level", 0), 2);
    store.setInt("monkey_run_level", 13);
    LayerRunWorld::nextLevel();
    EXPECT_EQ(store.getInt("monkey_run_level", 0), 1);
}

TEST_F(RunnerWorldTest, FinishFrameStopsWithoutMovingTheContent)
{
    startRun();
    LayerRunWorld* world = game()->world();
    const float marker = world->seekByName(run_names::name(run_names::kFinishMarker))->positionX();
    // The marker's place on screen is the content's x plus its own x, so this puts it at screenW -
    // 200 + 12. That is near enough for the second update to reach the finish, but not the first.
    world->content()->setPositionX(LayerRunWorld::screenW - 200 - marker + 12);
    LayerRunWorld::canMove = true;
    // Called directly with one frame's time, so exactly two updates happen and the values can be
    // read between them.
    world->update(1.0f / 60);
    const float before = world->content()->positionX();
    const float progress = LayerRunWorld::progress;
    EXPECT_FALSE(LayerRunWorld::isToPos);
    world->update(1.0f / 60);
    // The frame that finds the finish raises the flag and stops the run, but leaves the content
    // and the progress as the frame before set them.
    EXPECT_TRUE(LayerRunWorld::isToPos);
    EXPECT_FALSE(LayerRunWorld::canMove);
    EXPECT_FLOAT_EQ(world->content()->positionX(), before);
    EXPECT_FLOAT_EQ(LayerRunWorld::progress, progress);
}

TEST_F(RunnerWorldTest, BackTilesAreNearestFilteredAndScrollSlowerWhenSlowedDown)
{
    startRun();
    auto* background = dynamic_cast<LayerRunBackground*>(
        find("LayerRunGame")->seekByName(run_names::name(run_names::kBackgroundHolder))->children().front().get());
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->backTile(0)->isNearestFilter());
    EXPECT_TRUE(background->backTile(1)->isNearestFilter());
    EXPECT_FALSE(background->frontTile(0)->isNearestFilter());
    // The tiles move left, so the earlier x less the later one is the distance covered. It holds
    // as long as this tile does not wrap round while it is measured.
    const float x0 = background->frontTile(0)->positionX();
    stepSeconds(1);
    const float fast = x0 - background->frontTile(0)->positionX();
    LayerRunWorld::slowDown();
    const float x1 = background->frontTile(0)->positionX();
    stepSeconds(1);
    const float slow = x1 - background->frontTile(0)->positionX();
    // Slowed down, the tiles run at a third of the speed: 390 / 3 = 130 in a second. The margin of
    // 8 allows for about a frame more or less.
    EXPECT_NEAR(fast, 390, 8);
    EXPECT_NEAR(slow, 130, 8);
}

// The run lies on its background, drawn as its tiles' stand-ins while their pictures are missing:
// no patch of the screen is left bare as the tiles scroll and wrap round.
TEST_F(RunnerWorldTest, TheRunLiesOnItsBackgroundAsItScrolls)
{
    SceneRunnerGame* scene = startRun();
    LayerRunWorld::canMove = true;
    const eng::Rect visible = eng::Stage::instance().visibleRect();
    // Six pictures, at 0, 3, 6, 9, 12 and 15 s. At the 390 a second measured for the front tiles,
    // that is 5850 of scrolling by the last one.
    for (int second = 0; second < 16; second += 3)
    {
        SCOPED_TRACE(::testing::Message() << "after " << second << " s");
        const eng::picture::Image image = eng::picture::draw(scene, visible.size, visible);
        // A picture that failed to draw says nothing about the background, so the case stops here
        // before looking for bare patches.
        ASSERT_TRUE(image.error().empty()) << image.error();
        EXPECT_EQ(testing_support::barePatch(image), "") << "the run's screen is left bare";
        stepSeconds(3);
    }
}

TEST_F(RunnerWorldTest, ReviveResumesFromTheCheckpointAfterTheCountdown)
{
    // The checkpoint goes on top of the bottom one, and active must be set before the scene is
    // created, as this is what makes it a revive. Without it the scene would drop the checkpoint
    // and start at the beginning.
    LayerRunGame::reviviContent.positions.push_back({700, 150});
    LayerRunGame::reviviContent.offsets.push_back(-3000);
    LayerRunGame::reviviContent.active = true;
    LayerRunHud::bananaCount = 7;
    SceneRunnerGame* scene = SceneRunnerGame::createScene();
    eng::Stage::instance().runScene(scene);
    eng::PhysicsWorld* world = scene->physics();
    // Both pointers are taken now because the helpers stop working once the pause scene runs:
    // runScene() then gives null and game() would follow it.
    LayerRunGame* layer = scene->gameLayer();
    // No frame has been stepped yet, so these are the values the scene is built with. Gravity is
    // off to keep the monkey from falling before the countdown ends.
    EXPECT_FLOAT_EQ(world->gravity().y, 0);
    EXPECT_FLOAT_EQ(monkey()->monkeyNode()->positionX(), 700);
    // The monkey is set 70 above the checkpoint, 150 + 70 = 220, and the content 420 ahead of the
    // stored offset, -3000 + 420 = -2580.
    EXPECT_FLOAT_EQ(monkey()->monkeyNode()->positionY(), 220);
    EXPECT_FLOAT_EQ(game()->world()->content()->positionX(), -2580);
    EXPECT_FLOAT_EQ(monkeyBody()->velocity().y, 0);
    EXPECT_FLOAT_EQ(monkey()->shieldTime, 3);
    EXPECT_EQ(LayerRunGame::reviviContent.offsets.size(), 1u) << "the checkpoint is taken off";
    EXPECT_EQ(LayerRunHud::bananaCount, 7) << "a revive keeps the bananas";

    stepSeconds(0.75);
    ASSERT_STREQ(eng::Stage::instance().runningScene()->typeName(), "ScenePause");
    // Cleared once it has been used, so the next scene to be created counts as a fresh attempt.
    EXPECT_FALSE(LayerRunGame::reviviContent.active);
    const uint64_t steps = world->stepCount();
    const float contentX = layer->world()->content()->positionX();
    stepSeconds(3.5);
    EXPECT_EQ(world->stepCount(), steps) << "no physics step under the pause scene";
    EXPECT_FLOAT_EQ(layer->world()->content()->positionX(), contentX);
    // The countdown is still up 4.25 s after the start and over by 4.85 s. The same scene then
    // goes on, with gravity and movement switched back on.
    stepSeconds(0.6);
    EXPECT_EQ(eng::Stage::instance().runningScene(), scene);
    EXPECT_FLOAT_EQ(world->gravity().y, -2940);
    EXPECT_TRUE(LayerRunWorld::canMove);
    EXPECT_GT(world->stepCount(), steps);

    // A fresh attempt afterwards starts from the level's start and no bananas.
    LayerRunGame::reviviContent.positions.push_back({900, 100});
    LayerRunGame::reviviContent.offsets.push_back(-5000);
    startRun();
    EXPECT_EQ(LayerRunGame::reviviContent.positions.size(), 1u);
    EXPECT_FLOAT_EQ(LayerRunGame::reviviContent.positions.front().x, 513);
    EXPECT_FLOAT_EQ(LayerRunGame::reviviContent.positions.front().y, 96);
    EXPECT_EQ(LayerRunGame::reviviContent.offsets.front(), 0);
    EXPECT_EQ(LayerRunHud::bananaCount, 0);
}

TEST_F(RunnerWorldTest, BottomCheckpointIsNeverPopped)
{
    RunReviveState state;
    // With a single entry left, a pop returns it without taking it off. There is therefore a place
    // to revive at however often the monkey dies, and the two lists keep the same length.
    EXPECT_FLOAT_EQ(state.popPosition().x, 513);
    EXPECT_EQ(state.popOffset(), 0);
    EXPECT_EQ(state.positions.size(), 1u);
    EXPECT_EQ(state.offsets.size(), 1u);
}

TEST_F(RunnerWorldTest, DragAidClaimsOnlyTaggedBodies)
{
    SceneRunnerGame* scene = startRun();
    eng::Node* monkeyNode = monkey()->monkeyNode();
    const auto onMonkey = [monkeyNode]
    { return monkeyNode->parent()->toWorld(monkeyNode->position() + eng::Vec2{0, 56}); };
    // A finger put on the monkey and lifted, through the stage's touch dispatch.
    eng::TouchDispatch& touches = eng::Stage::instance().touches();
    using Phase = eng::TouchDispatch::Phase;
    const auto finger = [&](Phase phase)
    {
        // The injected touch takes effect as the stage steps, so a frame has to pass before the
        // result can be read.
        touches.inject(phase, 3, onMonkey());
        stepFrames(1);
    };
    finger(Phase::Began);
    EXPECT_EQ(scene->dragCount(), 0u) << "no runner body carries the drag tag";
    EXPECT_TRUE(scene->physics()->tethers().empty());
    finger(Phase::Ended);
    // The tag is the one thing that changes between the two presses, so it alone decides whether
    // the body can be dragged.
    monkeyBody()->setTag(SceneRunnerGame::kDragTag);
    finger(Phase::Began);
    EXPECT_EQ(scene->dragCount(), 1u);
    ASSERT_EQ(scene->physics()->tethers().size(), 1u);
    // The pull is scaled by the mass, which lets a heavy body follow the finger as readily as a
    // light one.
    EXPECT_FLOAT_EQ(scene->physics()->tethers().front()->maxForce(), 5000 * monkeyBody()->mass());
    finger(Phase::Ended);
    EXPECT_EQ(scene->dragCount(), 0u);
    stepFrames(1);
    // After the finger lifts, the tether may be gone from the list or still be in it and marked as
    // removed; both count as released. The empty check comes first so that front() is not called
    // on an empty list.
    EXPECT_TRUE(scene->physics()->tethers().empty() || scene->physics()->tethers().front()->isRemoved());
}

} // namespace
} // namespace runner_test

namespace runner_test
{
namespace
{

TEST_F(RunnerWorldTest, EveryLevelLayoutBuildsWithoutBadPieces)
{
    for (int level = 1; level <= LayerRunWorld::kLevels; ++level)
    {
        SCOPED_TRACE(level);
        // The restart count is not stored here, so the index equals the level and each layout is
        // loaded in turn.
        eng::KeyValueStore::shared().setInt("monkey_level", level);
        startRun();
        EXPECT_EQ(game()->levelIndex(), level);
        EXPECT_GT(game()->world()->seekByName(run_names::name(run_names::kFinishMarker))->positionX(), 5000);
        // A bad piece is logged and skipped without stopping the build, so the log is the place
        // where a faulty layout shows.
        EXPECT_EQ(logCount("runner:"), 0);
        EXPECT_GT(runScene()->physics()->bodies().size(), 6u);
        // SetUp runs once for the whole loop, so the speed, progress and checkpoints of this level
        // have to be cleared by hand before the next one starts.
        resetStatics();
    }
}

} // namespace
} // namespace runner_test
