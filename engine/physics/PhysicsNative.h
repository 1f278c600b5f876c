#pragma once
// Inside engine/physics only: the simulation objects behind the world, the bodies and the tethers,
// and the unit conversions. Game code never includes this header.

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Tether.h"
#include "engine/scene/Transform.h"

#include <box2d/box2d.h>

#include <cmath>
#include <compare>
#include <map>
#include <unordered_map>

namespace eng
{

class Node;

inline b2Vec2 toMetres(Vec2 p)
{
    return {p.x / kPointsPerMetre, p.y / kPointsPerMetre};
}
inline Vec2 toPoints(b2Vec2 m)
{
    return {m.x * kPointsPerMetre, m.y * kPointsPerMetre};
}
/// Node rotations are clockwise degrees; the simulation's angles counter-clockwise radians.
inline float toSimAngle(float clockwiseDegrees)
{
    return -clockwiseDegrees * kPi / 180.0f;
}
inline float toNodeDegrees(float simRadians)
{
    return -simRadians * 180.0f / kPi;
}
inline bool isFinite(Vec2 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// A node's world transform read as the simulation places a body: origin, counter-clockwise
/// angle, and the scale (x negative for a mirrored node).
struct BodyPlacement
{
    Vec2 origin;
    float angle = 0;
    float scaleX = 1, scaleY = 1;
    bool valid = false;
};
/// Where the simulation places a body of this node; worldOut (when given) gets the node's world
/// transform.
BodyPlacement placementOf(const Node& node, Transform* worldOut);
/// The same from the parent's world transform and the node's (parent × local).
BodyPlacement placementOf(const Node& node, const Transform& parent, const Transform& world);

struct Body::Native
{
    b2Body* body = nullptr;
    Transform synced; // the node's world transform at the last sync or write-back
    bool hasSynced = false;
    float scaleX = 1, scaleY = 1; // world scale when the body joined
    bool probe = true;            // moved, made or re-filtered: its static pairs are looked at
    bool probing = false;         // inside the static-pair look of this step
};

struct Tether::Native
{
    b2MouseJoint* joint = nullptr;
};

struct ContactState
{
    ContactInfo info;
    bool collide = true;
};

/// A touching pair of two static bodies, which the simulation itself never pairs: by the bodies'
/// join order and their fixtures' numbers, so that pairs are visited in a repeatable order.
struct StaticPairKey
{
    uint64_t firstBody = 0;
    uintptr_t firstFixture = 0;
    uint64_t secondBody = 0;
    uintptr_t secondFixture = 0;
    auto operator<=>(const StaticPairKey&) const = default;
};

struct StaticPair
{
    Ptr<Body> first, second; // alive while the pair is kept
    b2Fixture* firstFixture = nullptr;
    b2Fixture* secondFixture = nullptr;
    ContactState state;
};

struct PhysicsWorld::Native
{
    std::unique_ptr<b2World> world;
    std::unique_ptr<b2ContactListener> callbacks; // also the contact filter
    std::unordered_map<const b2Contact*, ContactState> contacts;
    std::map<StaticPairKey, StaticPair> staticPairs;
};

inline Body* bodyOf(b2Fixture* fixture)
{
    return reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
}

} // namespace eng
