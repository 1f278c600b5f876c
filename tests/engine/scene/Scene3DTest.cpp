// The camera, nodes turned about x and y, the 3D model and the render target's global z order,
// stepped through the real stage.

#include "engine/actions/Actions.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Model3D.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "tests/engine/scene/RenderTestSupport.h"

using namespace eng;
using render_test::RenderTest;

namespace
{

using Scene3DTest = RenderTest;

// The centre anchor makes `at` the middle of the box: {200, 300} with size 100 × 60 covers
// 150..250 × 270..330. Siblings all get local z 0 and so stay in the order of the calls.
Node* addBox(Node* parent, const char* name, Vec2 at, Size size)
{
    Node* n = Node::create();
    n->setContentSize(size);
    n->setAnchor({0.5f, 0.5f});
    n->setPosition(at);
    parent->addChild(n, 0, name);
    return n;
}

} // namespace

TEST_F(Scene3DTest, CameraStartsOverTheDesignCentreAndGlidesExactlyOnItsFrames)
{
    Camera* camera = scene()->camera();
    ASSERT_NE(camera, nullptr);
    const Size design = Stage::instance().designSize();
    const Vec3 start{design.width / 2, design.height / 2, Camera::kDefaultHeight};
    EXPECT_EQ(camera->position3D(), start);
    // At the default height the view angle covers the design height exactly.
    EXPECT_NEAR(std::tan(degToRad(camera->fieldOfViewY() / 2)) * Camera::kDefaultHeight, design.height / 2, 1e-2);
    EXPECT_EQ(scene()->describe(), "");

    // The jackpot's move: to the start + (0, -100, -200) in 1.5 s eased, then back in 0.33 s.
    const Vec3 away = start + Vec3{0, -100, -200};
    // 1.5 s is 90 frames at 60 a second, so 89 frames must leave the camera short of the target
    // and the next one must land on it. The comparison is exact: a glide that ended on a rounded
    // sum of steps would fail.
    camera->runAction(ease(glideTo3D(1.5f, away), Easing::SineOut));
    stepFrames(89);
    EXPECT_NE(camera->position3D(), away);
    EXPECT_GT(camera->position3D().z, away.z);
    stepFrames(1);
    EXPECT_EQ(camera->position3D(), away);
    EXPECT_NE(dumpTree(scene()).find("camera=("), std::string::npos);
    camera->runAction(glideTo3D(0.33f, start));
    stepFrames(19);
    EXPECT_NE(camera->position3D(), start);
    stepFrames(1); // 0.33 s ends within the 20th frame
    EXPECT_EQ(camera->position3D(), start);

    // A node glides in 3D the same way; a non-finite target is refused and moves nothing.
    Node* node = addBox(scene(), "n", {10, 10}, {1, 1});
    node->runAction(glideTo3D(0.5f, {20, 30, 40}));
    // Both glides run on the same node. The NaN one must be turned down as a whole, or it would
    // spoil the x that the first glide is moving towards 20.
    node->runAction(glideTo3D(0.5f, {NAN, 0, 0}));
    stepFrames(30);
    EXPECT_EQ(node->position3D(), (Vec3{20, 30, 40}));
    EXPECT_TRUE(logContains("GlideTo3D"));
    // One infinite coordinate refuses the whole place: x and z stay at the start too, though 0 is
    // finite for both.
    camera->place({0, INFINITY, 0});
    EXPECT_EQ(camera->position3D(), start);
}

TEST_F(Scene3DTest, CameraFreezesWithItsCoveredScene)
{
    Camera* camera = scene()->camera();
    camera->runAction(glideTo3D(1.0f, {0, 0, 0}));
    stepFrames(30);
    const Vec3 half = camera->position3D();
    Stage::instance().pushScene(Scene::create());
    // The glide needs only 30 more frames, so a camera that was not frozen would have reached the
    // origin within these 60.
    stepFrames(60);
    EXPECT_EQ(camera->position3D(), half);
    Stage::instance().popScene();
    // One frame more than the 30 that remain: the pop takes effect at the end of the first, and
    // the camera moves in the 30 after it.
    stepFrames(31);
    EXPECT_EQ(camera->position3D(), (Vec3{0, 0, 0}));
}

TEST_F(Scene3DTest, TurnsAboutXAndYShowAsAnOrthographicView)
{
    Node* card = addBox(scene(), "card", {200, 300}, {100, 60});
    const Rect flat = card->worldBoundingBox();

    card->setRotation3D({90, 0, 0});
    Rect box = card->worldBoundingBox();
    EXPECT_NEAR(box.size.height, 0, 1e-4);
    EXPECT_NEAR(box.size.width, 100, 1e-4);
    card->setRotation3D({0, 90, 0});
    box = card->worldBoundingBox();
    EXPECT_NEAR(box.size.width, 0, 1e-4);
    EXPECT_NEAR(box.size.height, 60, 1e-4);

    // 180° about x mirrors top and bottom; the box stays where it was.
    card->setRotation3D({180, 0, 0});
    box = card->worldBoundingBox();
    EXPECT_NEAR(box.origin.x, flat.origin.x, 1e-4);
    EXPECT_NEAR(box.origin.y, flat.origin.y, 1e-4);
    EXPECT_NEAR(box.size.height, flat.size.height, 1e-4);
    // The box alone can't tell a half turn from none, so two points are followed: local y 60, the
    // top edge, lands on the box's bottom at 270, and local y 0 on its top at 330.
    EXPECT_NEAR(card->toWorld({0, 60}).y, flat.minY(), 1e-4);
    EXPECT_NEAR(card->toWorld({0, 0}).y, flat.maxY(), 1e-4);

    // 60° about x shows half the height; the z turn keeps its 2D meaning (clockwise).
    card->setRotation3D({60, 0, 0});
    EXPECT_NEAR(card->worldBoundingBox().size.height, 30, 1e-3);
    card->setRotation3D({0, 0, 90});
    // The points lie 50 apart along local x. With y pointing up, a clockwise quarter turn carries
    // (50, 0) to (0, -50).
    const Vec2 right = card->toWorld({100, 30}) - card->toWorld({50, 30});
    EXPECT_NEAR(right.x, 0, 1e-4);
    EXPECT_NEAR(right.y, -50, 1e-4);

    // A parent's turn flattens its children too.
    card->setRotation3D({90, 0, 0});
    Node* label = addBox(card, "label", {50, 30}, {20, 20});
    EXPECT_NEAR(label->worldBoundingBox().size.height, 0, 1e-4);
}

TEST_F(Scene3DTest, ModelFrontFaceFollowsQuarterTurnsOfItselfAndItsAncestors)
{
    // The model is created by its .c3b name but takes its size and face frames from the JSON of
    // the same name below models/.
    writeFile("models/lifetime/die.json",
              R"({"size": [2, 2, 2], "faces": ["one", "two", "three", "four", "five", "six"]})");
    Node* holder = Node::create();
    scene()->addChild(holder);
    Model3D* die = Model3D::create("lifetime/die.c3b");
    die->setTexture("lifetime/die.png");
    die->setScale(45);
    holder->addChild(die);
    ASSERT_TRUE(die->isLoaded());
    EXPECT_EQ(die->boxSize(), (Vec3{2, 2, 2}));
    EXPECT_NEAR(die->worldBoundingBox().size.width, 90, 1e-4);

    struct Case
    {
        Vec3 holder, die;
        int front;
    };
    // holder turn, die turn, face seen (0 front, 1 right, 2 back, 3 left, 4 top, 5 bottom)
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 0},   {{0, 0, 0}, {0, 90, 0}, 1},   {{0, 0, 0}, {0, 180, 0}, 2},
        {{0, 0, 0}, {0, 270, 0}, 3}, {{0, 0, 0}, {0, -90, 0}, 3},  {{0, 0, 0}, {-90, 0, 0}, 4},
        {{0, 0, 0}, {90, 0, 0}, 5},  {{0, 0, 0}, {0, 0, 90}, 0},   {{0, 0, 0}, {0, 0, 270}, 0},
        {{0, 90, 0}, {0, 0, 0}, 1},  {{0, 90, 0}, {0, 90, 0}, 2},  {{0, 90, 0}, {0, -90, 0}, 0},
        {{90, 0, 0}, {0, 0, 90}, 1}, {{0, 0, 0}, {0, 1530, 0}, 1}, {{0, 0, 0}, {2160, 1440, 1440}, 0},
    };
    // The turns are composed, not read one by one: a lone x turn of 90 shows 5 and a lone z turn
    // 0, but the holder's x turn over the die's z turn shows 1. Whole turns drop out: 1530 = 4 ×
    // 360 + 90 shows 1.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "holder (" << c.holder.x << "," << c.holder.y << "," << c.holder.z
                                        << ") die (" << c.die.x << "," << c.die.y << "," << c.die.z << ")");
        holder->setRotation3D(c.holder);
        die->setRotation3D(c.die);
        EXPECT_EQ(die->frontFace(), c.front);
    }
    holder->setRotation3D({});
    die->setRotation3D({0, 180, 0});
    EXPECT_NE(die->describe().find("front=2 frame=\"three\""), std::string::npos);
}

TEST_F(Scene3DTest, MissingOrDamagedModelIsAnEmptyModelLoggedOnce)
{
    Model3D* a = Model3D::create("nowhere/gone.c3b");
    Model3D* b = Model3D::create("nowhere/gone.c3b");
    EXPECT_FALSE(a->isLoaded());
    EXPECT_EQ(a->contentSize(), Size());
    EXPECT_EQ(b->faceFrame(0), "");
    EXPECT_EQ(logCount("models/nowhere/gone.json"), 1);
    b->setRotation3D({0, 90, 0});
    EXPECT_EQ(b->frontFace(), 1);

    // This file parses, but gives two sizes where a box needs three, and no faces; the next one is
    // cut off in the middle and fails as JSON.
    writeFile("models/bad.json", R"({"size": [1, 1], "faces": []})");
    EXPECT_FALSE(Model3D::create("bad.c3b")->isLoaded());
    writeFile("models/broken.json", R"({"size": [1, 1, )");
    EXPECT_FALSE(Model3D::create("broken.c3b")->isLoaded());
    EXPECT_TRUE(logContains("damaged JSON"));
}

TEST_F(Scene3DTest, RenderTargetDrawsByGlobalZFirstThenTreeOrder)
{
    Node* holder = addBox(scene(), "holder", {100, 100}, {10, 10});
    Node* label = addBox(holder, "label", {0, 0}, {5, 5});
    label->setGlobalZ(2);
    addBox(scene(), "popup", {100, 100}, {50, 50});
    Node* under = addBox(scene(), "under", {100, 100}, {50, 50});
    under->setGlobalZ(-1);

    RenderTarget* target = RenderTarget::create(400, 400);
    target->begin();
    target->visit(scene());
    target->end();
    // Global z sorts first: under (-1), then the nodes at 0 in tree order, then the label (2),
    // which rises above popup although its parent stays below it. The empty path is the scene
    // itself, so under is drawn even before its own parent.
    EXPECT_EQ(target->drawnPaths(), (std::vector<std::string>{"under", "", "holder", "popup", "holder/label"}));
}
