/*
 * Keeps a body's shapes, motion settings and masks in its own fields and mirrors them into the
 * simulation object while one exists. Setters share one path: refuse bad input, queue themselves
 * if the world is locked, store the value, then push it to the simulation. A body out of a world
 * only stores, so its settings wait in the fields for the join. The node drives membership:
 * setBody attaches the body, entering a scene can join it to a world, and cleanup or destruction
 * removes it for good.
 */
#include "engine/physics/Body.h"

#include "engine/base/Log.h"
#include "engine/physics/PhysicsNative.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace eng
{
namespace
{

// The simulation's slop is in metres; outline points are compared in node points, so it is
// converted once here.
constexpr float kSlopPoints = b2_linearSlop * kPointsPerMetre;

bool validMaterial(const BodyMaterial& m)
{
    if (!std::isfinite(m.density) || !std::isfinite(m.restitution) || !std::isfinite(m.friction))
    {
        ENG_LOGW("physics: a material with a non-finite number refused");
        return false;
    }
    // Tested after the finite check because NaN < 0 is false and would slip through. Zero is
    // allowed for all three numbers, and there is no upper bound.
    if (m.density < 0 || m.restitution < 0 || m.friction < 0)
    {
        ENG_LOGW("physics: a material with a negative density, restitution or friction refused");
        return false;
    }
    return true;
}

/// Clamps a positive extent to kMaxShapeSize; false for a non-finite or non-positive one.
bool checkExtent(float& v, bool& clamped)
{
    if (!std::isfinite(v) || v <= 0)
        return false;
    if (v > Body::kMaxShapeSize)
    {
        v = Body::kMaxShapeSize;
        clamped = true;
    }
    return true;
}

// Clamps each coordinate on its own, so (200000, 50) becomes (100000, 50): the point's direction
// from the origin may change. A clamp only sets the flag and never clears it, so one flag can
// gather the results of many calls.
bool checkPoint(Vec2& p, bool& clamped)
{
    if (!isFinite(p))
        return false;
    const float lim = Body::kMaxShapeSize;
    if (std::fabs(p.x) > lim || std::fabs(p.y) > lim)
    {
        p = {std::clamp(p.x, -lim, lim), std::clamp(p.y, -lim, lim)};
        clamped = true;
    }
    return true;
}

/// Drops points closer than the slop to the one kept before them (and, closed, the last to the first).
std::vector<Vec2> mergePoints(const std::vector<Vec2>& in, bool closed)
{
    std::vector<Vec2> out;
    for (Vec2 p : in)
        if (out.empty() || out.back().distance(p) >= kSlopPoints)
            out.push_back(p);
    // A closed outline gets its last edge from the simulation shape, so a repeated start point
    // would make an edge of no length. A triangle given as A, B, C, A leaves here as A, B, C. The
    // size test keeps at least one point.
    if (closed)
        while (out.size() > 1 && out.back().distance(out.front()) < kSlopPoints)
            out.pop_back();
    return out;
}

// Needs at least one point, since it reads the front; addShape calls it only with three or more.
bool collinear(const std::vector<Vec2>& pts)
{
    const Vec2 a = pts.front();
    Vec2 far = a;
    for (Vec2 p : pts)
        if (p.distance(a) > far.distance(a))
            far = p;
    // The farthest point from the first gives the longest base line, which keeps the division by
    // len below well away from zero.
    const Vec2 dir = far - a;
    const float len = dir.length();
    if (len < kSlopPoints)
        return true;
    for (Vec2 p : pts)
    {
        const Vec2 v = p - a;
        // The cross product over the base length is the point's distance from the line. For (0,0),
        // (10,0), (5,3) the base is (10,0), and the last point gives |10*3 - 0*5| / 10 = 3 points.
        if (std::fabs(dir.x * v.y - dir.y * v.x) / len >= kSlopPoints)
            return false;
    }
    return true;
}

// Bits of warned_, one for each kind of message that a body logs once. Linear and angular speed
// share kWarnSpeed, so after one of them is clamped the other is clamped without a log line.
enum WarnBits : unsigned
{
    kWarnSize = 1,
    kWarnSpeed = 2,
};

} // namespace

// native_ exists from construction on, so methods test native_->body, not native_, to learn
// whether there is a simulation object.
Body::Body() : native_(std::make_unique<Native>()) {}

// Defined here, where Native is a complete type, as the unique_ptr needs to delete it.
Body::~Body() = default;

bool Body::init(BodyKind kind)
{
    kind_ = kind;
    return true;
}

Body* Body::create(BodyKind kind)
{
    return makeObject<Body>(kind);
}

// The result of addCircle is not passed on: a refused radius or material still yields a body, only
// without shapes. The other factories that take a shape behave the same way.
Body* Body::createCircle(float radius, BodyMaterial material, Vec2 offset)
{
    Body* b = create();
    b->addCircle(radius, material, offset);
    return b;
}

Body* Body::createBox(Size size, BodyMaterial material, Vec2 offset)
{
    Body* b = create();
    b->addBox(size, material, offset);
    return b;
}

Body* Body::createEdge(Vec2 from, Vec2 to, float borderWidth, BodyMaterial material)
{
    Body* b = create(BodyKind::Static);
    b->addEdge(from, to, borderWidth, material);
    return b;
}

Body* Body::createBoxOutline(Size size, float borderWidth, BodyMaterial material, Vec2 offset)
{
    Body* b = create(BodyKind::Static);
    b->addBoxOutline(size, borderWidth, material, offset);
    return b;
}

Body* Body::createPolygonOutline(const std::vector<Vec2>& points, float borderWidth, BodyMaterial material, Vec2 offset)
{
    Body* b = create(BodyKind::Static);
    b->addPolygonOutline(points, borderWidth, material, offset);
    return b;
}

Body* Body::createChain(const std::vector<Vec2>& points, float borderWidth, BodyMaterial material, Vec2 offset)
{
    Body* b = create(BodyKind::Static);
    b->addChain(points, borderWidth, material, offset);
    return b;
}

Body* Body::createHelper()
{
    return create(BodyKind::Static);
}

// The bit is set even when the body has no node yet, in which case the message carries an empty
// name and is not repeated later.
void Body::warnOnce(unsigned bit, const char* what)
{
    if (warned_ & bit)
        return;
    warned_ |= bit;
    ENG_LOGW("physics: body of node '%s': %s", node_ ? node_->name().c_str() : "", what);
}

// On true the caller must return at once, as the queued function calls the same setter again after
// the step, when the world is unlocked and the change goes through. The callers capture a Ptr to
// the body so that it lives until then. Without a world nothing is queued.
bool Body::deferred(std::function<void()> fn)
{
    if (world_ && world_->isLocked())
    {
        world_->queue_.push_back(std::move(fn));
        return true;
    }
    return false;
}

// --- shapes ----------------------------------------------------------------------------------

bool Body::addShape(BodyShape shape)
{
    // Refusals come before the queueing step, so a caller inside a step still learns of bad input
    // at once. True then means accepted, though the shape may not be in shapes() yet.
    if (removed_)
        return false;
    if (!validMaterial(shape.material))
        return false;
    // The checks below correct the by-value shape in place and gather any clamp in this one flag,
    // so a shape logs at most one size warning.
    bool clamped = false;
    if (!checkPoint(shape.offset, clamped))
    {
        ENG_LOGW("physics: a shape with a non-finite offset refused");
        return false;
    }
    if (!std::isfinite(shape.borderWidth) || shape.borderWidth < 0)
    {
        ENG_LOGW("physics: a shape with a bad border width refused");
        return false;
    }
    switch (shape.kind)
    {
    case ShapeKind::Circle:
        if (!checkExtent(shape.radius, clamped))
        {
            ENG_LOGW("physics: a circle of radius %g refused", double(shape.radius));
            return false;
        }
        break;
    case ShapeKind::Box:
    case ShapeKind::BoxOutline:
        if (!checkExtent(shape.size.width, clamped) || !checkExtent(shape.size.height, clamped))
        {
            ENG_LOGW("physics: a box of size %g x %g refused", double(shape.size.width), double(shape.size.height));
            return false;
        }
        break;
    case ShapeKind::Edge:
    case ShapeKind::PolygonOutline:
    case ShapeKind::Chain:
    {
        for (Vec2& p : shape.points)
            if (!checkPoint(p, clamped))
            {
                ENG_LOGW("physics: an outline with a non-finite point refused");
                return false;
            }
        const bool closed = shape.kind == ShapeKind::PolygonOutline;
        // Merging comes before the count, so points that fall together do not count: a polygon of
        // four points with two of them equal and adjacent still passes with three.
        shape.points = mergePoints(shape.points, closed);
        const size_t least = closed ? 3 : 2;
        if (shape.points.size() < least)
        {
            ENG_LOGW("physics: an outline left with %zu distinct points refused (needs %zu)", shape.points.size(),
                     least);
            return false;
        }
        if (closed && collinear(shape.points))
        {
            ENG_LOGW("physics: a polygon outline of collinear points refused");
            return false;
        }
        break;
    }
    }
    // Must precede the queueing: the queued copy is already clamped, so its second pass would find
    // nothing to warn about.
    if (clamped)
        warnOnce(kWarnSize, "a shape size above the limit was clamped");
    if (deferred([self = Ptr<Body>(this), shape] { self->addShape(shape); }))
        return true;
    shapes_.push_back(std::move(shape));
    // Outside a world the shape just waits in shapes_; no fixture is made for it here.
    if (world_ && native_->body)
    {
        world_->addFixtures(*this, shapes_.back());
        world_->applyMass(*this); // a new fixture resets the mass to the shapes' own
    }
    return true;
}

bool Body::addCircle(float radius, BodyMaterial material, Vec2 offset)
{
    BodyShape s;
    s.kind = ShapeKind::Circle;
    s.radius = radius;
    s.material = material;
    s.offset = offset;
    return addShape(std::move(s));
}

bool Body::addBox(Size size, BodyMaterial material, Vec2 offset)
{
    BodyShape s;
    s.kind = ShapeKind::Box;
    s.size = size;
    s.material = material;
    s.offset = offset;
    return addShape(std::move(s));
}

bool Body::addEdge(Vec2 from, Vec2 to, float borderWidth, BodyMaterial material)
{
    BodyShape s;
    s.kind = ShapeKind::Edge;
    s.points = {from, to};
    s.borderWidth = borderWidth;
    s.material = material;
    return addShape(std::move(s));
}

bool Body::addBoxOutline(Size size, float borderWidth, BodyMaterial material, Vec2 offset)
{
    BodyShape s;
    s.kind = ShapeKind::BoxOutline;
    s.size = size;
    s.borderWidth = borderWidth;
    s.material = material;
    s.offset = offset;
    return addShape(std::move(s));
}

bool Body::addPolygonOutline(const std::vector<Vec2>& points, float borderWidth, BodyMaterial material, Vec2 offset)
{
    BodyShape s;
    s.kind = ShapeKind::PolygonOutline;
    s.points = points;
    s.borderWidth = borderWidth;
    s.material = material;
    s.offset = offset;
    return addShape(std::move(s));
}

bool Body::addChain(const std::vector<Vec2>& points, float borderWidth, BodyMaterial material, Vec2 offset)
{
    BodyShape s;
    s.kind = ShapeKind::Chain;
    s.points = points;
    s.borderWidth = borderWidth;
    s.material = material;
    s.offset = offset;
    return addShape(std::move(s));
}

void Body::setMaterial(BodyMaterial material)
{
    // The whole material is checked before any shape is touched, so a refused one leaves all
    // shapes as they were.
    if (removed_ || !validMaterial(material))
        return;
    if (deferred([self = Ptr<Body>(this), material] { self->setMaterial(material); }))
        return;
    for (BodyShape& s : shapes_)
        s.material = material;
    if (world_ && native_->body)
        world_->applyMaterials(*this);
}

void Body::setRestitution(float restitution)
{
    // Tries the new value on each shape's material before writing any, so either all shapes take
    // it or none. With no shapes the value is kept nowhere, and a shape added later brings its own
    // restitution. Inside a step, shapes still in the queue are not seen here; the queued call
    // checks again once they are in.
    for (size_t i = 0; i < shapes_.size(); ++i)
    {
        BodyMaterial m = shapes_[i].material;
        m.restitution = restitution;
        if (!validMaterial(m) || removed_)
            return;
    }
    if (deferred([self = Ptr<Body>(this), restitution] { self->setRestitution(restitution); }))
        return;
    for (BodyShape& s : shapes_)
        s.material.restitution = restitution;
    if (world_ && native_->body)
        world_->applyMaterials(*this);
}

void Body::setFriction(float friction)
{
    // Same all-or-nothing check as in setRestitution: one refused material stops the call before
    // any friction is written.
    for (size_t i = 0; i < shapes_.size(); ++i)
    {
        BodyMaterial m = shapes_[i].material;
        m.friction = friction;
        if (!validMaterial(m) || removed_)
            return;
    }
    if (deferred([self = Ptr<Body>(this), friction] { self->setFriction(friction); }))
        return;
    for (BodyShape& s : shapes_)
        s.material.friction = friction;
    if (world_ && native_->body)
        world_->applyMaterials(*this);
}

// --- where -----------------------------------------------------------------------------------

bool Body::isInWorld() const
{
    return native_->body != nullptr;
}

Vec2 Body::position() const
{
    // In the world the simulation's position wins, so a node moved by hand shows here only after
    // the body is brought to it before the next step. Without a simulation object the node's
    // placement is read, and without a node the result is zero.
    if (native_->body)
        return toPoints(native_->body->GetPosition());
    if (node_)
        return placementOf(*node_, nullptr).origin;
    return {};
}

float Body::rotation() const
{
    if (native_->body)
        return toNodeDegrees(native_->body->GetAngle());
    if (node_)
        return toNodeDegrees(placementOf(*node_, nullptr).angle);
    return 0;
}

// --- motion ----------------------------------------------------------------------------------

void Body::setKind(BodyKind kind)
{
    if (removed_)
        return;
    if (deferred([self = Ptr<Body>(this), kind] { self->setKind(kind); }))
        return;
    // Compared only after the queueing step, because kind_ is stale inside a step. For a dynamic
    // body told to turn static and then dynamic again in one callback, an earlier test would drop
    // the second call and leave it static.
    if (kind == kind_)
        return;
    // A body that turns static in the world loses its kept velocities, so velocity() then reads
    // zero instead of an old set value. Out of the world they stay, ready for a later join.
    if (kind == BodyKind::Static && native_->body)
    {
        keptVelocity_ = {};
        keptAngular_ = 0;
    }
    kind_ = kind;
    if (world_ && native_->body)
        world_->applyKind(*this);
}

void Body::setGravityEnabled(bool enabled)
{
    if (removed_)
        return;
    if (deferred([self = Ptr<Body>(this), enabled] { self->setGravityEnabled(enabled); }))
        return;
    gravity_ = enabled;
    if (native_->body)
        native_->body->SetGravityScale(enabled ? 1.0f : 0.0f);
}

void Body::setRotationEnabled(bool enabled)
{
    if (removed_)
        return;
    if (deferred([self = Ptr<Body>(this), enabled] { self->setRotationEnabled(enabled); }))
        return;
    rotates_ = enabled;
    if (native_->body)
    {
        // SetFixedRotation makes the simulation recompute the mass from the fixtures, which would
        // lose one given through setMass; applyMass has to follow it.
        native_->body->SetFixedRotation(!enabled);
        world_->applyMass(*this);
    }
}

Vec2 Body::velocity() const
{
    // Only a dynamic body in the world has a live velocity; otherwise the last kept one is
    // returned.
    if (native_->body && kind_ == BodyKind::Dynamic)
        return toPoints(native_->body->GetLinearVelocity());
    return keptVelocity_;
}

void Body::setVelocity(Vec2 velocity)
{
    if (removed_)
        return;
    if (!isFinite(velocity))
    {
        ENG_LOGW("physics: a non-finite velocity refused");
        return;
    }
    if (deferred([self = Ptr<Body>(this), velocity] { self->setVelocity(velocity); }))
        return;
    const float speed = velocity.length();
    // The finite test catches a length that overflowed although both components are finite.
    if (!std::isfinite(speed) || speed > kMaxSpeed)
    {
        // Scale in two steps so a speed whose square overflows still keeps its direction.
        const float big = std::max(std::fabs(velocity.x), std::fabs(velocity.y));
        // The larger component is above zero here, since only a speed over the limit gets this
        // far. For (3e20, 4e20) the unit is (0.75, 1) with length 1.25, so the result is (0.6,
        // 0.8) times kMaxSpeed.
        const Vec2 unit = velocity / big;
        velocity = unit * (kMaxSpeed / unit.length());
        warnOnce(kWarnSpeed, "a speed above the limit was clamped");
    }
    // Stored for static bodies and bodies out of the world too, where velocity() reads it back.
    keptVelocity_ = velocity;
    if (native_->body && kind_ == BodyKind::Dynamic)
        native_->body->SetLinearVelocity(toMetres(velocity));
}

float Body::angularVelocity() const
{
    if (native_->body && kind_ == BodyKind::Dynamic)
        return toNodeDegrees(native_->body->GetAngularVelocity());
    return keptAngular_;
}

void Body::setAngularVelocity(float degreesPerSecond)
{
    if (removed_)
        return;
    if (!std::isfinite(degreesPerSecond))
    {
        ENG_LOGW("physics: a non-finite angular velocity refused");
        return;
    }
    if (deferred([self = Ptr<Body>(this), degreesPerSecond] { self->setAngularVelocity(degreesPerSecond); }))
        return;
    if (std::fabs(degreesPerSecond) > kMaxAngularSpeed)
    {
        // Keeps the direction of the turn: with a limit of 90 * 60 = 5400, a request of -7000
        // becomes -5400.
        degreesPerSecond = std::copysign(kMaxAngularSpeed, degreesPerSecond);
        warnOnce(kWarnSpeed, "a speed above the limit was clamped");
    }
    keptAngular_ = degreesPerSecond;
    // toSimAngle also flips the sign, so 180 degrees per second clockwise goes in as -pi radians
    // per second.
    if (native_->body && kind_ == BodyKind::Dynamic)
        native_->body->SetAngularVelocity(toSimAngle(degreesPerSecond));
}

float Body::mass() const
{
    // Zero means no mass was set. The shapes' own mass is known only to the simulation, so a body
    // that is static or out of the world then reports 0, whatever its densities.
    if (mass_ > 0)
        return mass_;
    if (native_->body && kind_ == BodyKind::Dynamic)
        return native_->body->GetMass();
    return 0;
}

void Body::setMass(float mass)
{
    if (removed_)
        return;
    if (!std::isfinite(mass) || mass < 0)
    {
        ENG_LOGW("physics: a mass of %g refused", double(mass));
        return;
    }
    if (deferred([self = Ptr<Body>(this), mass] { self->setMass(mass); }))
        return;
    mass_ = mass;
    // Runs for a mass of 0 as well, which is how the shapes' own mass comes back.
    if (native_->body)
        world_->applyMass(*this);
}

// --- masks -----------------------------------------------------------------------------------

void Body::setCategoryBits(uint32_t bits)
{
    if (deferred([self = Ptr<Body>(this), bits] { self->setCategoryBits(bits); }))
        return;
    // The new bits are stored before refilter, which gets only the body and not the bits. The two
    // setters below keep the same order.
    category_ = bits;
    if (native_->body)
        world_->refilter(*this);
}

void Body::setReportBits(uint32_t bits)
{
    if (deferred([self = Ptr<Body>(this), bits] { self->setReportBits(bits); }))
        return;
    report_ = bits;
    if (native_->body)
        world_->refilter(*this);
}

void Body::setCollideBits(uint32_t bits)
{
    if (deferred([self = Ptr<Body>(this), bits] { self->setCollideBits(bits); }))
        return;
    collide_ = bits;
    if (native_->body)
        world_->refilter(*this);
}

// --- membership ------------------------------------------------------------------------------

void Body::removeFromWorld()
{
    if (removed_)
        return;
    // Set before anything else, so Node::body() skips this body at once and a nested call returns
    // above. Nothing here resets it, and setBody refuses a removed body, so removal is final.
    removed_ = true;
    if (world_)
    {
        world_->leave(*this);
        return;
    }
    if (Node* n = node_)
    {
        // The node's attachment list may hold the last reference to this body, so node_ is cleared
        // first and no member is touched after removeAttachment.
        node_ = nullptr;
        n->removeAttachment(this);
    }
}

void Body::attachTo(Node* node)
{
    node_ = node;
    node->addAttachment(this);
    joinWorldOfNode();
}

void Body::joinWorldOfNode()
{
    // Reached both from attachTo and whenever the node enters, so a body already in a world must
    // pass through unchanged. Without a scene or a world it stays out, and the next entry tries
    // again.
    if (world_ || removed_ || !node_)
        return;
    Scene* scene = node_->scene();
    if (PhysicsWorld* w = scene ? scene->physics() : nullptr)
        w->join(*this);
}

void Body::nodeEntered(Node&)
{
    joinWorldOfNode();
}

void Body::nodeCleanedUp(Node&)
{
    removeFromWorld();
}

void Body::nodeDestroyed(Node&)
{
    // The node is going: forget it first, so nothing reaches it from here on.
    node_ = nullptr;
    // With node_ cleared, a body outside any world has nothing left to detach from, and
    // removeAttachment is not called on the dying node.
    removeFromWorld();
}

std::string Body::describe() const
{
    // Goes through velocity(), so a static body prints the velocity kept for it.
    const Vec2 v = velocity();
    return formatString("body=%s v=(%.1f,%.1f)", kind_ == BodyKind::Dynamic ? "dynamic" : "static", double(v.x),
                        double(v.y));
}

// --- the node's side ---------------------------------------------------------------------------

void Node::setBody(Body* body)
{
    Body* old = this->body();
    if (old == body)
        return;
    // Refused before the old body is touched, so a failed call leaves the node with the body it
    // had.
    if (body && (body->node_ || body->removed_))
    {
        ENG_LOGE("physics: a body that belongs to another node (or was removed) not given to '%s'", name().c_str());
        return;
    }
    // Holds the new body while the old one is being removed and until attachTo has handed it to
    // the node. A null body skips the attach, so setBody(nullptr) only removes.
    Ptr<Body> keep(body);
    if (old)
        old->removeFromWorld();
    if (body)
        body->attachTo(this);
}

Body* Node::body() const
{
    // A body whose removal was asked (inside a step it stays attached until the step ends) is
    // no longer the node's.
    for (const auto& a : attachments_)
        if (auto* b = dynamic_cast<Body*>(a.get()); b && !b->removed_)
            return b;
    return nullptr;
}

} // namespace eng
