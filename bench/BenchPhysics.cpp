// One frame of a physics scene of 300 bodies (200 pegs, 20 turning bars on repeating actions, 80
// falling balls put back at the top once below the field), node sync and contact calls included,
// against the same bodies stepped in a bare simulation world without nodes; and one frame of a
// scrolling level of static bodies.

#include "engine/actions/Actions.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{

// Builds the same field of pegs, bars and balls twice, once as nodes with bodies and once straight
// in Box2D, and times a frame of each; a third scene scrolls static bodies past a dynamic one. The
// two fields share the position functions and the constants below, so a change to the layout
// reaches both and their times stay comparable. Each benchmark builds its world, runs kWarmFrames
// untimed frames to get past the opening fall, then times one frame per iteration. The two node
// scenes reset the shared stage before and after.
constexpr int kPegs = 200, kBars = 20;
constexpr float kBarTurnSeconds = 1.5f; // 180° per turn
constexpr int kWarmFrames = 240;

// Rows of 20 pegs 45 apart, with every odd row shifted by 22 so the balls cannot fall straight
// through. Peg 25 is the sixth of row 1: x = 100 + 5 * 45 + 22 = 347, y = 150 + 45 = 195.
eng::Vec2 pegAt(int i)
{
    return {float(100 + (i % 20) * 45 + (i / 20 % 2) * 22), float(150 + (i / 20) * 45)};
}
eng::Vec2 barAt(int i)
{
    return {float(80 + i * 48), 100};
}
// Spreads the balls without random numbers, so each run starts alike and a ball returns to its own
// place. Ball 30 gets x = 110 + 1110 % 860 = 360 and y = 640 + 390 % 70 = 680. The lowest start,
// 640, is above the top peg row at 555.
eng::Vec2 ballStart(int i)
{
    return {float(110 + (i * 37) % 860), float(640 + (i * 13) % 70)};
}

void BM_PhysicsFrame(benchmark::State& state)
{
    // The argument is the total number of bodies: 300 - 200 - 20 leaves 80 balls.
    const int balls = int(state.range(0)) - kPegs - kBars;
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    stage.runScene(eng::Scene::create());
    eng::Scene* scene = stage.runningScene();
    eng::PhysicsWorld* world = scene->addPhysics();
    world->setGravity({0, -500});
    for (int i = 0; i < kPegs; ++i)
    {
        eng::Node* peg = eng::Node::create();
        peg->setPosition(pegAt(i));
        // Peg tags run from 1 to 200, which keeps 0 for the balls; the contact watcher tells them
        // apart by this.
        peg->setTag(1 + i);
        scene->addChild(peg);
        eng::Body* b = eng::Body::createCircle(6, {0.1f, 0.8f, 0.5f});
        b->setKind(eng::BodyKind::Static);
        b->setReportBits(1);
        peg->setBody(b);
    }
    for (int i = 0; i < kBars; ++i)
    {
        eng::Node* bar = eng::Node::create();
        bar->setPosition(barAt(i));
        scene->addChild(bar);
        eng::Body* b = eng::Body::createBoxOutline({40, 8}, 2, {0.1f, 0.8f, 0.5f});
        b->setReportBits(1);
        bar->setBody(b);
        // 180° in 1.5 s is 2° a frame.
        bar->runAction(eng::repeatForever(eng::rotateBy(kBarTurnSeconds, 180)));
    }
    std::vector<eng::Node*> ballNodes;
    for (int i = 0; i < balls; ++i)
    {
        eng::Node* ball = eng::Node::create();
        ball->setPosition(ballStart(i));
        ball->setTag(0);
        scene->addChild(ball);
        eng::Body* b = eng::Body::createCircle(8, {6, 0.6f, 0.5f});
        b->setReportBits(1);
        ball->setBody(b);
        ballNodes.push_back(ball);
    }
    int lit = 0;
    // The watcher holds lit by reference, so it must not be called after this function returns. It
    // is added before the warm frames, so their contacts are in the counter too.
    world->addContactWatcher(scene, {[&lit](const eng::ContactInfo& info)
                                     {
                                         if (info.firstTag == 0 || info.secondTag == 0)
                                             ++lit;
                                         return true;
                                     },
                                     nullptr});
    const auto frame = [&]
    {
        for (int i = 0; i < balls; ++i)
            if (ballNodes[i]->position().y < 0)
            {
                ballNodes[i]->setPosition(ballStart(i));
                // Without this a ball would start again at the speed it had gathered on its way
                // down.
                ballNodes[i]->body()->setVelocity({0, 0});
            }
        stage.step(1.0f / 60.0f);
    };
    for (int f = 0; f < kWarmFrames; ++f)
        frame();
    for (auto _ : state)
        frame();
    state.counters["ball_contacts_began"] = double(lit);
    stage.reset();
}
BENCHMARK(BM_PhysicsFrame)->Arg(300)->Unit(benchmark::kMicrosecond);

/// A scrolling level of static bodies (grounds, pick-ups, triggers and static enemies, all
/// reporting) under one dynamic body with a static field: every static body moves every step, so
/// each one is looked at for pairs with the others.
void BM_PhysicsScrollingStatics(benchmark::State& state)
{
    // Two of the bodies are the monkey's and its field's, so 300 leaves 298 static ones.
    const int statics = int(state.range(0)) - 2;
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    stage.runScene(eng::Scene::create());
    eng::Scene* scene = stage.runningScene();
    eng::PhysicsWorld* world = scene->addPhysics();
    world->setGravity({0, -2940});
    eng::Node* content = eng::Node::create();
    scene->addChild(content);
    struct Kind
    {
        uint32_t category, report, collide;
        eng::Size size;
        float y;
    };
    // The masks refer to the categories set here: 81 is 64 + 16 + 1, which takes in the last kind
    // (16) and the monkey (1), and 129 is 128 + 1, the field and the monkey.
    const Kind kinds[] = {{2, 81, 81, {400, 115}, 40},
                          {4, 129, 129, {50, 50}, 260},
                          {8, 16, 16, {60, 300}, 300},
                          {16, 11, 11, {80, 80}, 140}};
    for (int i = 0; i < statics; ++i)
    {
        const Kind& k = kinds[i % 4];
        eng::Node* n = eng::Node::create();
        // Each group of four kinds starts 400 after the one before, its members 60 apart: body 5
        // is at x = 400 + 60 = 460, y = 260.
        n->setPosition({float(i / 4) * 400 + float(i % 4) * 60, k.y});
        content->addChild(n);
        eng::Body* b = eng::Body::createBox(k.size);
        b->setKind(eng::BodyKind::Static);
        b->setCategoryBits(k.category);
        b->setReportBits(k.report);
        b->setCollideBits(k.collide);
        n->setBody(b);
    }
    eng::Node* monkey = eng::Node::create();
    monkey->setPosition({300, 160});
    // The monkey hangs on the scene, not on content, so the level scrolls past it.
    scene->addChild(monkey);
    eng::Body* mb = eng::Body::createCircle(50, {1, 0, 1}, {0, 56});
    mb->setMass(0.1f);
    mb->setRotationEnabled(false);
    mb->setCategoryBits(1);
    mb->setReportBits(0x76);
    monkey->setBody(mb);
    eng::Node* field = eng::Node::create();
    monkey->addChild(field);
    eng::Body* fb = eng::Body::createCircle(439);
    fb->setKind(eng::BodyKind::Static);
    fb->setCategoryBits(0x80);
    fb->setReportBits(4);
    fb->setCollideBits(4);
    field->setBody(fb);
    int calls = 0;
    world->addContactWatcher(scene, {[&calls](const eng::ContactInfo&)
                                     {
                                         ++calls;
                                         return false;
                                     },
                                     nullptr});
    // Moves about 8.4 points left a frame, then jumps back to the start, so the scroll can repeat
    // without the level running out. The 240 warm frames cover about one such 4 s round.
    content->runAction(eng::repeatForever(eng::seq(eng::moveBy(4.0f, {-2008, 0}), eng::place({0, 0}))));
    for (int f = 0; f < kWarmFrames; ++f)
        stage.step(1.0f / 60.0f);
    for (auto _ : state)
        stage.step(1.0f / 60.0f);
    state.counters["contact_calls"] = double(calls);
    stage.reset();
}
BENCHMARK(BM_PhysicsScrollingStatics)->Arg(300)->Unit(benchmark::kMicrosecond);

/// The same bodies in a bare world: the bars turned by a transform each step, as their nodes'
/// actions do, and the balls put back the same way.
void BM_Box2dBareStep(benchmark::State& state)
{
    const int balls = int(state.range(0)) - kPegs - kBars;
    const float ppm = eng::kPointsPerMetre;
    // Layout positions are in points and Box2D works in metres, so every length and the gravity
    // are divided by ppm.
    const auto m = [ppm](eng::Vec2 p) { return b2Vec2(p.x / ppm, p.y / ppm); };
    auto world = std::make_unique<b2World>(b2Vec2(0, -500 / ppm));
    // Sleeping bodies drop out of the solver, which would make later steps cheaper than the first
    // ones.
    world->SetAllowSleeping(false);
    b2FixtureDef fd;
    fd.density = 0.1f;
    fd.restitution = 0.8f;
    fd.friction = 0.5f;
    for (int i = 0; i < kPegs; ++i)
    {
        b2BodyDef def;
        // A b2BodyDef is static unless its type is set, so the pegs and the bars do not fall.
        def.position = m(pegAt(i));
        b2Body* b = world->CreateBody(&def);
        b2CircleShape c;
        c.m_radius = 6 / ppm;
        // CreateFixture clones the shape, so the local circle may go out of scope; fd.shape must
        // point to a live shape again before the next call.
        fd.shape = &c;
        b->CreateFixture(&fd);
    }
    std::vector<b2Body*> bars;
    for (int i = 0; i < kBars; ++i)
    {
        b2BodyDef def;
        def.position = m(barAt(i));
        b2Body* b = world->CreateBody(&def);
        const b2Vec2 c[4] = {m({-20, -4}), m({20, -4}), m({20, 4}), m({-20, 4})};
        for (int k = 0; k < 4; ++k)
        {
            b2EdgeShape e;
            // The modulo closes the outline: edge 3 joins corner 3 to corner 0.
            e.SetTwoSided(c[k], c[(k + 1) % 4]);
            fd.shape = &e;
            b->CreateFixture(&fd);
        }
        bars.push_back(b);
    }
    std::vector<b2Body*> ballBodies;
    // fd is reused, so the balls keep the friction of 0.5 set above; these changes must come after
    // the pegs and bars are made.
    fd.density = 6;
    fd.restitution = 0.6f;
    for (int i = 0; i < balls; ++i)
    {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = m(ballStart(i));
        def.allowSleep = false;
        b2Body* b = world->CreateBody(&def);
        b2CircleShape c;
        c.m_radius = 8 / ppm;
        fd.shape = &c;
        b->CreateFixture(&fd);
        ballBodies.push_back(b);
    }
    int64_t steps = 0;
    const auto frame = [&]
    {
        for (int i = 0; i < balls; ++i)
            if (ballBodies[i]->GetPosition().y < 0)
            {
                ballBodies[i]->SetTransform(m(ballStart(i)), 0);
                ballBodies[i]->SetLinearVelocity(b2Vec2(0, 0));
            }
        ++steps;
        // The fraction of the current half turn: after 45 steps 0.75 s / 1.5 s = 0.5, so the bars
        // stand at -90°. After 90 steps it falls back to 0, which leaves the same outline, as a
        // box looks alike after 180°.
        const float turn = float(std::fmod(double(steps) / 60.0, double(kBarTurnSeconds)) / kBarTurnSeconds);
        for (b2Body* b : bars)
            b->SetTransform(b->GetPosition(), -turn * b2_pi);
        world->Step(float(eng::PhysicsWorld::kStep), eng::PhysicsWorld::kVelocityIterations,
                    eng::PhysicsWorld::kPositionIterations);
    };
    for (int f = 0; f < kWarmFrames; ++f)
        frame();
    for (auto _ : state)
        frame();
    // A count at the end of the run, not a sum over the steps as in BM_PhysicsFrame. Box2D also
    // counts pairs whose bounding boxes overlap without touching.
    state.counters["contacts_now"] = double(world->GetContactCount());
}
BENCHMARK(BM_Box2dBareStep)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
