#pragma once
// The physics fixture: the stage fixture's empty scene with a physics world, and helpers that put
// bodies on fresh nodes.

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/common/StageTest.h"

#include <cmath>

namespace testing_support
{

class PhysicsTest : public StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        world = scene()->addPhysics();
        world->setGravity({0, -1000});
    }

    /// A fresh node at `at` under parent (the scene when null) carrying the body.
    eng::Node* addBody(eng::Body* body, eng::Vec2 at, eng::Node* parent = nullptr)
    {
        eng::Node* node = eng::Node::create();
        node->setPosition(at);
        (parent ? parent : static_cast<eng::Node*>(scene()))->addChild(node);
        node->setBody(body);
        return node;
    }
    eng::Node* addBall(eng::Vec2 at, float radius = 20, eng::Node* parent = nullptr)
    {
        return addBody(eng::Body::createCircle(radius), at, parent);
    }
    eng::Node* addStaticBox(eng::Vec2 centre, eng::Size size, eng::Node* parent = nullptr)
    {
        eng::Body* body = eng::Body::createBox(size);
        body->setKind(eng::BodyKind::Static);
        return addBody(body, centre, parent);
    }

    static bool finite(eng::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

    eng::PhysicsWorld* world = nullptr;
};

} // namespace testing_support
