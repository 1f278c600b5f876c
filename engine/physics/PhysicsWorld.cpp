/*
 * Couples the bodies and tethers attached to a scene's nodes to a Box2D world that runs in fixed
 * steps. stepFrame collects frame time and runs fixedStep, which copies moved nodes into their
 * bodies, steps the simulation, writes dynamic bodies back to their nodes and then runs the
 * changes that had to wait. Contacts reach the attached watchers through Callbacks, and pairs of
 * static bodies, for which Box2D makes no contacts, through updateStaticPairs. Box2D must not be
 * changed while it is working, so such code holds a LockScope, and changes go through runUnlocked,
 * which queues them until drainQueue. Bodies, tethers and watchers that leave are only marked at
 * first; compact erases them from the lists when no step is running.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Log.h"
#include "engine/physics/PhysicsNative.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeAttachment.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng
{
namespace
{

constexpr float kSlopMetres = b2_linearSlop;
/// A fixture's user data: its shape's index shifted by this, plus its part.
constexpr int kFixturePartBits = 16;
/// Changes queued by changes: past this many in one drain something loops; the rest is dropped.
constexpr size_t kMaxQueuedChanges = 100000;

// Compares bits, not values. A transform holding the same NaN twice counts as unchanged, so a
// broken node is not handled again at each step; 0 and -0 count as different, which costs no more
// than one extra sync.
bool sameTransform(const Transform& a, const Transform& b)
{
    return std::memcmp(&a, &b, sizeof(Transform)) == 0;
}

float clampPosition(float v)
{
    return std::clamp(v, -Body::kMaxPosition, Body::kMaxPosition);
}

// A body can lose its node while a contact still names it; it then reports kNoTag.
int tagOf(const Body* b)
{
    return b && b->node() ? b->node()->tag() : Node::kNoTag;
}

// Both sides have to agree. With a in category 1 reporting 2, and b in category 2 reporting 1, the
// pair is reported; if b reports 0 it is not, whatever a asks for.
bool reportedPair(const Body& a, const Body& b)
{
    return (a.reportBits() & b.categoryBits()) != 0 && (b.reportBits() & a.categoryBits()) != 0;
}

// The same mutual rule as reportedPair, on the collide bits. The two are independent: a pair may
// be reported without colliding, or collide without being reported.
bool collidingPair(const Body& a, const Body& b)
{
    return (a.collideBits() & b.categoryBits()) != 0 && (b.collideBits() & a.categoryBits()) != 0;
}

enum WarnBits : unsigned
{
    kWarnPosition = 4,
    kWarnNodeTransform = 8,
    kWarnSimState = 16,
};

} // namespace

BodyPlacement placementOf(const Node& node, Transform* worldOut)
{
    const Transform parent = node.parent() ? node.parent()->worldTransform() : Transform{};
    const Transform w = parent * node.localTransform();
    if (worldOut)
        *worldOut = w;
    return placementOf(node, parent, w);
}

// Splits w into a turn and two scales, since a Box2D body has no scale of its own. The origin is
// the node's position taken through the parent, not the translation of w.
BodyPlacement placementOf(const Node& node, const Transform& parent, const Transform& w)
{
    BodyPlacement p;
    p.origin = parent.apply(node.position());
    const float det = w.a * w.d - w.b * w.c;
    const float lenX = std::hypot(w.a, w.b);
    // A mirrored node is expressed as a negative scaleX with a positive scaleY, and the angle is
    // that of the reversed x axis. With a = -2, d = 3 and b = c = 0 the determinant is -6, so the
    // angle is 0, scaleX is -2 and scaleY is -6 / -2 = 3. writeBack undoes exactly this choice, so
    // the two must change together.
    if (det < 0)
    {
        p.angle = std::atan2(-w.b, -w.a);
        p.scaleX = -lenX;
    }
    else
    {
        p.angle = lenX > 0 ? std::atan2(w.b, w.a) : 0.0f;
        p.scaleX = lenX;
    }
    // A node flattened in x has no x axis to measure: its angle is 0 and scaleY comes from the y
    // axis, which avoids a division by zero.
    p.scaleY = lenX > 0 ? det / p.scaleX : std::hypot(w.c, w.d);
    p.valid = isFinite(p.origin) && std::isfinite(p.angle) && std::isfinite(p.scaleX) && std::isfinite(p.scaleY);
    return p;
}

// --- the lock ----------------------------------------------------------------------------------

struct PhysicsWorld::LockScope
{
    // Counts depth instead of setting a flag, so scopes can nest. Closing a scope does not run the
    // queue: code whose locked call may reach watchers calls drainQueue after the scope has ended.
    explicit LockScope(PhysicsWorld& w) : world(w) { ++world.lockDepth_; }
    ~LockScope() { --world.lockDepth_; }
    LockScope(const LockScope&) = delete;
    LockScope& operator=(const LockScope&) = delete;
    PhysicsWorld& world;
};

// Outside a lock the change runs before this returns; under a lock it runs later, when the world
// may look different. A queued function therefore has to hold its objects by Ptr and check their
// state again when it runs, as createNative does.
void PhysicsWorld::runUnlocked(std::function<void()> fn)
{
    if (isLocked())
        queue_.push_back(std::move(fn));
    else
        fn();
}

void PhysicsWorld::drainQueue()
{
    // A queued change such as a body's removal can itself reach this call. The inner call returns,
    // and the outer loop picks up whatever was added, since it reads the queue's size again on
    // each pass.
    if (draining_ || isLocked())
        return;
    draining_ = true;
    size_t i = 0;
    for (; i < queue_.size() && i < kMaxQueuedChanges; ++i)
    {
        // Moved out before the call, because the change may append to the queue and so move its
        // elements while one of them is running.
        std::function<void()> fn = std::move(queue_[i]);
        fn();
    }
    if (i < queue_.size())
        ENG_LOGE("physics: %zu queued changes dropped (changes keep queueing changes)", queue_.size() - i);
    queue_.clear();
    draining_ = false;
}

// --- watchers ----------------------------------------------------------------------------------

struct PhysicsWorld::Watcher
{
    Node* owner = nullptr;
    ContactWatcher callbacks;
    WatcherLink* link = nullptr;
    bool dead = false;
};

/// Drops a node's watchers when the node is cleaned up or destroyed.
class PhysicsWorld::WatcherLink : public NodeAttachment
{
public:
    PhysicsWorld* world = nullptr;
    void nodeCleanedUp(Node& node) override
    {
        // The world is forgotten before the attachment is removed, so a later nodeDestroyed does
        // not drop the watchers a second time. removeAttachment comes last because it may release
        // the last reference to this object.
        if (world)
            world->dropWatchersOf(&node);
        world = nullptr;
        node.removeAttachment(this);
    }
    void nodeDestroyed(Node& node) override
    {
        if (world)
            world->dropWatchersOf(&node);
        world = nullptr;
    }
};

void PhysicsWorld::addContactWatcher(Node* owner, ContactWatcher watcher)
{
    if (!owner)
    {
        ENG_LOGW("physics: a contact watcher without a node refused");
        return;
    }
    auto w = std::make_unique<Watcher>();
    w->owner = owner;
    w->callbacks = std::move(watcher);
    WatcherLink* link = nullptr;
    // A node has one live link per world, shared by its watchers. A link whose node was cleaned up
    // has a null world and is not matched, so a watcher added afterwards gets a new link.
    for (const auto& a : owner->attachments())
        if (auto* l = dynamic_cast<WatcherLink*>(a.get()); l && l->world == this)
            link = l;
    if (!link)
    {
        Ptr<WatcherLink> made(new WatcherLink());
        made->release(); // the Ptr holds the only reference
        made->world = this;
        owner->addAttachment(made.get());
        link = made.get();
    }
    w->link = link;
    // Watchers may be added from inside a callback. The list holds them by pointer, so the watcher
    // being called stays in place when the list grows; the running dispatch reaches the new one
    // too, since it rereads the size.
    watchers_.push_back(std::move(w));
}

size_t PhysicsWorld::contactWatcherCount() const
{
    // Dropped watchers stay in the list until compact runs, so they have to be left out here.
    return size_t(std::count_if(watchers_.begin(), watchers_.end(), [](const auto& w) { return !w->dead; }));
}

// Lists one entry per touching pair of fixtures, so two bodies with several touching shapes can
// appear more than once. Tags are read now, not when the contact began.
std::vector<ContactInfo> PhysicsWorld::contacts() const
{
    std::vector<ContactInfo> out;
    const auto add = [&out](ContactInfo info)
    {
        if (info.first->isRemoved() || info.second->isRemoved())
            return;
        info.firstTag = tagOf(info.first);
        info.secondTag = tagOf(info.second);
        out.push_back(info);
    };
    for (const auto& [contact, state] : native_->contacts)
        add(state.info);
    for (const auto& [key, pair] : native_->staticPairs)
        add(pair.state.info);
    // The simulation's contacts are keyed by pointer, an order that means nothing to a caller.
    // Sorting by body id puts the entries in the order in which the bodies joined.
    std::sort(out.begin(), out.end(),
              [](const ContactInfo& a, const ContactInfo& b)
              {
                  if (a.first->id_ != b.first->id_)
                      return a.first->id_ < b.first->id_;
                  return a.second->id_ < b.second->id_;
              });
    return out;
}

// Only marks the entries, because this can be called from a watcher while a dispatch walks the
// list by index; erasing here would shift the entries and make it skip one.
void PhysicsWorld::dropWatchersOf(const Node* owner)
{
    for (auto& w : watchers_)
        if (w->owner == owner)
        {
            w->dead = true;
            w->owner = nullptr;
            w->link = nullptr;
            dirtyLists_ = true;
        }
}

// --- callbacks from the simulation -------------------------------------------------------------

class PhysicsWorld::Callbacks : public b2ContactListener, public b2ContactFilter
{
public:
    explicit Callbacks(PhysicsWorld& w) : world(w) {}

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override
    {
        const Body* a = bodyOf(fa);
        const Body* b = bodyOf(fb);
        if (a == b || a->isRemoved() || b->isRemoved())
            return false;
        // Answering false means that Box2D makes no contact at all, and so no BeginContact. A pair
        // that is reported but must not collide is therefore let through here and disabled in
        // PreSolve.
        return reportedPair(*a, *b) || collidingPair(*a, *b);
    }

    void BeginContact(b2Contact* contact) override
    {
        Body* a = bodyOf(contact->GetFixtureA());
        Body* b = bodyOf(contact->GetFixtureB());
        if (a->isRemoved() || b->isRemoved() || !reportedPair(*a, *b))
            return;
        ContactState state;
        state.info.first = a;
        state.info.second = b;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const int n = contact->GetManifold()->pointCount;
        if (n > 0 && std::isfinite(wm.normal.x) && std::isfinite(wm.normal.y))
        {
            state.info.normal = {wm.normal.x, wm.normal.y};
            b2Vec2 sum(0, 0);
            // The reported point is the mean of the manifold's points. A box resting on a floor at
            // x = 1 m and x = 2 m reports x = 1.5 m, the middle of the side it lies on.
            for (int i = 0; i < n; ++i)
                sum += wm.points[i];
            state.info.point = toPoints(b2Vec2(sum.x / float(n), sum.y / float(n)));
        }
        // Stored before the watchers run, so contacts() called from one already lists this
        // contact. The entry is then looked up again, not held by iterator across code that can do
        // anything.
        world.native_->contacts[contact] = state;
        const bool collide = world.dispatchBegan(state.info);
        auto it = world.native_->contacts.find(contact);
        if (it != world.native_->contacts.end())
            it->second.collide = collide;
    }

    void EndContact(b2Contact* contact) override
    {
        auto& contacts = world.native_->contacts;
        auto it = contacts.find(contact);
        // Without an entry the beginning was not reported, so the end is not either. An entry made
        // earlier is still ended even if the report bits have changed since.
        if (it == contacts.end())
            return;
        // Copied because the erase destroys the entry, which goes first so that contacts() called
        // from an `ended` callback no longer lists this contact.
        ContactInfo info = it->second.info;
        contacts.erase(it);
        if (info.first->isRemoved() || info.second->isRemoved())
            return;
        world.dispatchEnded(info);
    }

    // Box2D calls this for a touching contact at each step before solving it, and after
    // BeginContact when the contact is new, so a watcher's false answer already holds in the
    // contact's first step.
    void PreSolve(b2Contact* contact, const b2Manifold*) override
    {
        const Body* a = bodyOf(contact->GetFixtureA());
        const Body* b = bodyOf(contact->GetFixtureB());
        if (a->isRemoved() || b->isRemoved() || !collidingPair(*a, *b))
        {
            contact->SetEnabled(false);
            return;
        }
        // Box2D's own mix takes the larger of the two restitutions. For two bodies of 0.5 that is
        // 0.5, while the product gives 0.25. Set again here at each step, which also restores it
        // after applyMaterials has reset the contact to the default mix.
        if (world.restitutionMix_ == RestitutionMix::Product)
            contact->SetRestitution(contact->GetFixtureA()->GetRestitution() *
                                    contact->GetFixtureB()->GetRestitution());
        // The simulation enables every contact again each step: a passing one is disabled again.
        auto& contacts = world.native_->contacts;
        if (!contacts.empty())
            if (auto it = contacts.find(contact); it != contacts.end() && !it->second.collide)
                contact->SetEnabled(false);
    }

    PhysicsWorld& world;
};

// One false answer is enough to let the bodies pass, but the remaining watchers are still called:
// true, false, true gives false after three calls. With no watcher to ask, the answer is true.
bool PhysicsWorld::dispatchBegan(ContactInfo info)
{
    bool collide = true;
    for (size_t i = 0; i < watchers_.size(); ++i)
    {
        Watcher& w = *watchers_[i];
        if (w.dead || !w.owner || !w.owner->isRunning() || !w.callbacks.began)
            continue;
        // An earlier watcher may have removed one of the bodies; the later ones then hear nothing
        // of this contact. The tags are read again for each watcher for the same reason, as a
        // callback may have changed them.
        if (info.first->isRemoved() || info.second->isRemoved())
            break;
        info.firstTag = tagOf(info.first);
        info.secondTag = tagOf(info.second);
        if (!w.callbacks.began(info))
            collide = false;
    }
    return collide;
}

void PhysicsWorld::dispatchEnded(ContactInfo info)
{
    for (size_t i = 0; i < watchers_.size(); ++i)
    {
        Watcher& w = *watchers_[i];
        if (w.dead || !w.owner || !w.owner->isRunning() || !w.callbacks.ended)
            continue;
        if (info.first->isRemoved() || info.second->isRemoved())
            break;
        info.firstTag = tagOf(info.first);
        info.secondTag = tagOf(info.second);
        w.callbacks.ended(info);
    }
}

// --- the world ---------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), native_(std::make_unique<Native>())
{
    // Starts without gravity, until setGravity is called.
    native_->world = std::make_unique<b2World>(b2Vec2(0, 0));
    auto callbacks = std::make_unique<Callbacks>(*this);
    native_->world->SetContactListener(callbacks.get());
    native_->world->SetContactFilter(callbacks.get());
    // Box2D does not wake sleeping bodies when gravity changes or a body is placed by
    // SetTransform. With sleeping off, both take effect at the next step without waking anything.
    native_->world->SetAllowSleeping(false);
    // Box2D keeps only raw pointers to the listener and the filter, so the object is stored next
    // to the world that calls it.
    native_->callbacks = std::move(callbacks);
}

// Bodies, tethers and watcher links may outlive the world through references held elsewhere, so
// their pointers into it are cleared before the simulation is freed. A body that has already left
// but still waits in the list is skipped, since its world is no longer this one.
PhysicsWorld::~PhysicsWorld()
{
    // The simulation goes with its bodies and joints; ours forget it.
    native_->world->SetContactListener(nullptr);
    native_->world->SetContactFilter(nullptr);
    for (auto& t : tethers_)
    {
        t->native_->joint = nullptr;
        t->removed_ = true;
        t->world_ = nullptr;
        t->helper_ = t->target_ = nullptr;
    }
    for (auto& b : bodies_)
        if (b->world_ == this)
        {
            b->native_->body = nullptr;
            b->native_->hasSynced = false;
            b->world_ = nullptr;
        }
    for (auto& w : watchers_)
        if (!w->dead && w->link)
            w->link->world = nullptr;
    native_->contacts.clear();
    native_->staticPairs.clear();
    native_->world.reset();
}

void PhysicsWorld::setGravity(Vec2 gravity)
{
    if (!isFinite(gravity))
    {
        ENG_LOGW("physics: a non-finite gravity refused");
        return;
    }
    // Dividing by the larger component before taking the length keeps the squares within a float.
    // For (3e30, 4e30) the plain length overflows to infinity; scaled it is (0.75, 1) with length
    // 1.25, and the result is (0.6, 0.8) times the limit.
    const float big = std::max(std::fabs(gravity.x), std::fabs(gravity.y));
    if (big > 0 && gravity.length() > kMaxGravity)
    {
        const Vec2 unit = gravity / big;
        gravity = unit * (kMaxGravity / unit.length());
        ENG_LOGW("physics: gravity above %g points/s² clamped", double(kMaxGravity));
    }
    runUnlocked(
        [this, gravity]
        {
            gravity_ = gravity;
            native_->world->SetGravity(toMetres(gravity));
        });
}

// --- bodies joining and leaving ------------------------------------------------------------------

void PhysicsWorld::join(Body& body)
{
    // The body belongs to the world at once, even under a lock; only its Box2D half may wait. Ids
    // rise in join order and are not reused, so they give contacts and queries a stable order.
    body.world_ = this;
    body.id_ = nextBodyId_++;
    bodies_.push_back(Ptr<Body>(&body));
    runUnlocked([this, b = Ptr<Body>(&body)] { createNative(*b); });
}

void PhysicsWorld::createNative(Body& body)
{
    // This may run from the queue long after join: by then the body may have been removed, lost
    // its node or already been given its Box2D half.
    if (body.removed_ || body.world_ != this || body.native_->body || !body.node_)
        return;
    Node& node = *body.node_;
    Transform w;
    BodyPlacement p = placementOf(node, &w);
    if (!p.valid)
    {
        body.warnOnce(kWarnNodeTransform, "a non-finite node position or rotation; the body starts at the origin");
        p = BodyPlacement{};
        p.valid = true;
    }
    if (std::fabs(p.origin.x) > Body::kMaxPosition || std::fabs(p.origin.y) > Body::kMaxPosition)
    {
        p.origin = {clampPosition(p.origin.x), clampPosition(p.origin.y)};
        body.warnOnce(kWarnPosition, "a position beyond the limit was clamped");
    }
    b2BodyDef def;
    def.type = body.kind_ == BodyKind::Dynamic ? b2_dynamicBody : b2_staticBody;
    def.position = toMetres(p.origin);
    def.angle = p.angle;
    def.fixedRotation = !body.rotates_;
    def.gravityScale = body.gravity_ ? 1.0f : 0.0f;
    def.allowSleep = false;
    def.awake = true;
    if (body.kind_ == BodyKind::Dynamic)
    {
        def.linearVelocity = toMetres(body.keptVelocity_);
        def.angularVelocity = toSimAngle(body.keptAngular_);
    }
    // A raw pointer, through which the callbacks find the body again. It stays valid because the
    // list holds a reference until leave has destroyed the Box2D body.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    {
        LockScope lock(*this);
        body.native_->body = native_->world->CreateBody(&def);
    }
    // A node scaled to zero at this moment gets its shapes at full size, not collapsed to a point.
    // syncBodyToNode leaves these scales alone: it moves and turns the body but does not resize
    // its fixtures.
    body.native_->scaleX = std::fabs(p.scaleX) > 0 ? p.scaleX : 1.0f;
    body.native_->scaleY = std::fabs(p.scaleY) > 0 ? p.scaleY : 1.0f;
    // Recorded as already synced, so the next step does not place the body a second time.
    body.native_->synced = w;
    body.native_->hasSynced = true;
    for (const BodyShape& s : body.shapes_)
        addFixtures(body, s);
    applyMass(body);
}

void PhysicsWorld::addFixtures(Body& body, const BodyShape& shape)
{
    b2Body* b = body.native_->body;
    // Not an error: the shape is already in the body's list, and createNative adds the whole list
    // once the Box2D body exists.
    if (!b)
        return;
    const float sx = body.native_->scaleX, sy = body.native_->scaleY;
    // The signed scales apply to the offset too: on a mirrored node (sx = -1) a shape offset by 20
    // points sits at -20.
    const auto local = [&](Vec2 p) { return toMetres({(shape.offset.x + p.x) * sx, (shape.offset.y + p.y) * sy}); };
    b2FixtureDef def;
    def.density = shape.material.density;
    def.friction = shape.material.friction;
    def.restitution = shape.material.restitution;
    // A fixture's number: its shape's index, then its part (the edges of an outline).
    const uintptr_t shapeNumber = uintptr_t(&shape - body.shapes_.data()) << kFixturePartBits;
    // The shape's number is its position in body.shapes_, so `shape` has to be an element of that
    // list and not a copy. The third edge of shape 2 gets (2 << 16) + 2 = 131074, and
    // applyMaterials shifts it back to 2. A shape has to stay within 65,536 parts, or the count
    // would run into the index.
    def.userData.pointer = shapeNumber;
    const auto addEdge = [&](b2Vec2 v1, b2Vec2 v2)
    {
        // The limit is 0.75 points: an edge of 10 points on a node scaled by 0.05 is 0.5 points
        // long and is left out. A skipped edge uses up no part number.
        if (b2Distance(v1, v2) < kSlopMetres)
            return; // shrunk below the slop by the node's scale
        b2EdgeShape edge;
        edge.SetTwoSided(v1, v2);
        def.shape = &edge;
        b->CreateFixture(&def);
        ++def.userData.pointer;
    };
    // Static bodies are tested against each other only when marked, so new shapes have to mark the
    // body for the next step.
    body.native_->probe = true;
    LockScope lock(*this);
    switch (shape.kind)
    {
    case ShapeKind::Circle:
    {
        b2CircleShape circle;
        circle.m_p = local({});
        // A Box2D circle cannot become an ellipse, so uneven scales are averaged: radius 50 at
        // scales 2 and 1 becomes 75 points, 0.5 m. The lower bound keeps a shrunken circle from
        // vanishing.
        circle.m_radius = std::max(shape.radius * (std::fabs(sx) + std::fabs(sy)) / 2 / kPointsPerMetre, kSlopMetres);
        def.shape = &circle;
        b->CreateFixture(&def);
        break;
    }
    case ShapeKind::Box:
    {
        b2PolygonShape box;
        // Half sizes have to be positive, so the mirror's sign is dropped here and kept only in
        // the centre.
        const float hx = std::max(std::fabs(sx) * shape.size.width / 2 / kPointsPerMetre, kSlopMetres);
        const float hy = std::max(std::fabs(sy) * shape.size.height / 2 / kPointsPerMetre, kSlopMetres);
        box.SetAsBox(hx, hy, local({}), 0);
        def.shape = &box;
        b->CreateFixture(&def);
        break;
    }
    case ShapeKind::BoxOutline:
    {
        const float hw = shape.size.width / 2, hh = shape.size.height / 2;
        // Four separate edges, so the box is hollow: another body can be inside it without
        // touching. The modulo joins the last corner back to the first.
        const b2Vec2 c[4] = {local({-hw, -hh}), local({hw, -hh}), local({hw, hh}), local({-hw, hh})};
        for (int i = 0; i < 4; ++i)
            addEdge(c[i], c[(i + 1) % 4]);
        break;
    }
    case ShapeKind::Edge:
    case ShapeKind::Chain:
    case ShapeKind::PolygonOutline:
    {
        const auto& pts = shape.points;
        // Four points make three edges; only PolygonOutline adds the fourth, from the last point
        // to the first. Writing the test as i + 1 < size avoids the unsigned wrap that size - 1
        // would give on an empty list.
        for (size_t i = 0; i + 1 < pts.size(); ++i)
            addEdge(local(pts[i]), local(pts[i + 1]));
        if (shape.kind == ShapeKind::PolygonOutline)
            addEdge(local(pts.back()), local(pts.front()));
        break;
    }
    }
}

// Setting a fixture's density does not change the body's mass by itself, which is why this ends in
// applyMass.
void PhysicsWorld::applyMaterials(Body& body)
{
    b2Body* b = body.native_->body;
    if (!b)
        return;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
    {
        const size_t i = f->GetUserData().pointer >> kFixturePartBits;
        if (i >= body.shapes_.size())
            continue;
        const BodyMaterial& m = body.shapes_[i].material;
        f->SetDensity(m.density);
        f->SetFriction(m.friction);
        f->SetRestitution(m.restitution);
    }
    // Contacts mix their materials when they begin: the touching ones take the new values now.
    for (b2ContactEdge* ce = b->GetContactList(); ce; ce = ce->next)
    {
        ce->contact->ResetFriction();
        ce->contact->ResetRestitution();
    }
    applyMass(body);
}

void PhysicsWorld::applyKind(Body& body)
{
    b2Body* b = body.native_->body;
    if (!b)
        return;
    {
        // Changing the type ends the body's contacts, which calls back.
        LockScope lock(*this);
        b->SetType(body.kind_ == BodyKind::Dynamic ? b2_dynamicBody : b2_staticBody);
    }
    // A body that has become static has lost its ordinary contacts with other static bodies, so
    // those pairs have to be looked for at the next step.
    body.native_->probe = true;
    if (body.kind_ == BodyKind::Dynamic)
    {
        // Box2D clears the velocities when a body turns static, so on the way back they come from
        // the values kept in the Body.
        b->SetLinearVelocity(toMetres(body.keptVelocity_));
        b->SetAngularVelocity(toSimAngle(body.keptAngular_));
    }
    applyMass(body);
    drainQueue();
}

// A mass_ of zero or less means that the shapes' densities decide. Otherwise the rotational
// inertia is scaled with the mass: shapes giving mass 2 and inertia 0.5, with mass_ 6, end at
// inertia 1.5. The reset comes first so that repeated calls start from the shapes and do not scale
// an already scaled value.
void PhysicsWorld::applyMass(Body& body)
{
    b2Body* b = body.native_->body;
    if (!b || b->GetType() != b2_dynamicBody)
        return;
    b->ResetMassData();
    if (body.mass_ <= 0)
        return;
    b2MassData md;
    b->GetMassData(&md);
    // Edges have no area and so no mass. Such a body gets the wanted mass at its origin with no
    // inertia, so impulses move it but do not turn it.
    if (md.mass > 0)
        md.I *= body.mass_ / md.mass;
    else
    {
        md.I = 0;
        md.center.SetZero();
    }
    md.mass = body.mass_;
    b->SetMassData(&md);
}

void PhysicsWorld::refilter(Body& body)
{
    runUnlocked(
        [b = Ptr<Body>(&body)]
        {
            // Refilter makes Box2D ask ShouldCollide again for its own contacts. It does nothing
            // for static pairs, so the mark makes updateStaticPairs look at the body again.
            b->native_->probe = true;
            if (b2Body* nb = b->native_->body)
                for (b2Fixture* f = nb->GetFixtureList(); f; f = f->GetNext())
                    f->Refilter();
        });
}

void PhysicsWorld::leave(Body& body)
{
    runUnlocked(
        [this, b = Ptr<Body>(&body)]
        {
            destroyNative(*b);
            if (Node* n = b->node_)
            {
                // Cleared before the attachment is removed, so code run by that call finds the
                // body already detached. The Ptr in the capture keeps the body alive after the
                // node lets go of it.
                b->node_ = nullptr;
                n->removeAttachment(b.get());
            }
            b->world_ = nullptr;
            dirtyLists_ = true;
            // Outside a step the lists shrink at once; inside one they wait for its end.
            if (!stepping_)
                compact();
        });
}

// Tethers go first, then the body with its fixtures and contacts. The pointer to the Box2D body is
// cleared before DestroyBody, so a callback that runs meanwhile finds no half-destroyed body.
void PhysicsWorld::destroyNative(Body& body)
{
    for (auto& t : tethers_)
        if (!t->removed_ && (t->helper_ == &body || t->target_ == &body))
            removeTether(*t);
    if (b2Body* b = body.native_->body)
    {
        // The simulation frees a body's joints with it: a tether whose removal still waits in
        // the queue lets go of its joint now.
        for (auto& t : tethers_)
            if (b2MouseJoint* j = t->native_->joint; j && (j->GetBodyA() == b || j->GetBodyB() == b))
            {
                t->native_->joint = nullptr;
                native_->world->DestroyJoint(j);
            }
        body.native_->body = nullptr;
        // Destroying ends the body's contacts; the callbacks skip it (its removal was asked).
        LockScope lock(*this);
        native_->world->DestroyBody(b);
    }
    drainQueue();
}

// --- tethers -----------------------------------------------------------------------------------

Tether::Tether() : native_(std::make_unique<Native>()) {}
Tether::~Tether() = default;

// A new tether is not active yet: its joint is made in updateTethers at the start of a following
// step.
bool Tether::isActive() const
{
    return native_->joint != nullptr && !removed_;
}

void Tether::remove()
{
    if (removed_)
        return;
    // With the world gone there is no joint left to destroy, and the mark is enough.
    if (world_)
        world_->removeTether(*this);
    else
        removed_ = true;
}

Tether* PhysicsWorld::addTether(Body* helper, Body* target, Vec2 worldPoint, float maxForce)
{
    if (!helper || !target || helper == target || helper->world_ != this || target->world_ != this ||
        helper->removed_ || target->removed_)
    {
        ENG_LOGW("physics: a tether needs two bodies of this world");
        return nullptr;
    }
    if (!isFinite(worldPoint) || !std::isfinite(maxForce) || maxForce < 0)
    {
        ENG_LOGW("physics: a tether with a non-finite point or a bad maximum force refused");
        return nullptr;
    }
    Ptr<Tether> t(new Tether());
    t->release(); // the Ptr holds the only reference until the list takes one
    t->world_ = this;
    t->helper_ = helper;
    t->target_ = target;
    t->worldPoint_ = worldPoint;
    t->maxForce_ = maxForce;
    tethers_.push_back(t);
    // The joint is made at the next step's start, when both bodies are in the simulation.
    return t.get();
}

void PhysicsWorld::removeTether(Tether& tether)
{
    if (tether.removed_)
        return;
    // Marked at once, even under a lock where the joint has to wait. From here on updateTethers
    // skips the tether, so the body pointers can be cleared below. The Ptr in the capture keeps it
    // alive until its joint is gone, even if compact has dropped it from the list.
    tether.removed_ = true;
    runUnlocked(
        [this, t = Ptr<Tether>(&tether)]
        {
            if (b2MouseJoint* j = t->native_->joint)
            {
                t->native_->joint = nullptr;
                native_->world->DestroyJoint(j);
            }
        });
    tether.helper_ = tether.target_ = nullptr;
    dirtyLists_ = true;
}

void PhysicsWorld::updateTethers()
{
    for (size_t i = 0; i < tethers_.size(); ++i)
    {
        Tether& t = *tethers_[i];
        if (t.removed_)
            continue;
        b2Body* a = t.helper_->native_->body;
        b2Body* b = t.target_->native_->body;
        if (!a || !b)
            continue;
        if (!t.native_->joint)
        {
            const b2Vec2 point = toMetres(t.worldPoint_);
            b2MouseJointDef def;
            def.bodyA = a;
            def.bodyB = b;
            def.target = point;
            // Forces are given in points, so they scale like lengths: 300 becomes 2 in the
            // simulation's units.
            def.maxForce = t.maxForce_ / kPointsPerMetre;
            b2LinearStiffness(def.stiffness, def.damping, Tether::kFrequencyHz, Tether::kDampingRatio, a, b);
            // The point is remembered in the helper's own axes so that it travels and turns with
            // the helper. With the helper at (1, 2) unturned and the point at (1.5, 2) the anchor
            // is (0.5, 0); once the helper is at (3, 2), the target is pulled towards (3.5, 2).
            const b2Vec2 anchor = a->GetLocalPoint(point);
            t.localAnchor_ = {anchor.x, anchor.y};
            t.native_->joint = static_cast<b2MouseJoint*>(native_->world->CreateJoint(&def));
            continue;
        }
        t.native_->joint->SetTarget(a->GetWorldPoint(b2Vec2(t.localAnchor_.x, t.localAnchor_.y)));
    }
}

// --- queries -----------------------------------------------------------------------------------

std::vector<Body*> PhysicsWorld::bodiesAt(Vec2 worldPoint) const
{
    std::vector<Body*> found;
    if (!isFinite(worldPoint))
        return found;
    struct Query : b2QueryCallback
    {
        b2Vec2 p;
        std::vector<Body*>* out;
        bool ReportFixture(b2Fixture* f) override
        {
            Body* b = bodyOf(f);
            // A body made of several fixtures is listed once. Edges have no inside and fail
            // TestPoint, so outlines and chains are not found, even for a point within them.
            if (!b->isRemoved() && f->TestPoint(p) && std::find(out->begin(), out->end(), b) == out->end())
                out->push_back(b);
            return true;
        }
    } query;
    query.p = toMetres(worldPoint);
    query.out = &found;
    b2AABB box;
    // The tree is searched with a box, so the point gets a small margin; TestPoint then decides
    // exactly.
    box.lowerBound = query.p - b2Vec2(kSlopMetres, kSlopMetres);
    box.upperBound = query.p + b2Vec2(kSlopMetres, kSlopMetres);
    native_->world->QueryAABB(&query, box);
    std::sort(found.begin(), found.end(), [](const Body* a, const Body* b) { return a->id_ < b->id_; });
    return found;
}

// --- stepping ----------------------------------------------------------------------------------

void PhysicsWorld::stepFrame(float dt)
{
    if (!std::isfinite(dt) || dt <= 0 || !scene_.isRunning())
        return;
    // Time that does not fill a step is carried over: a frame of 0.04 s runs two steps of 1/60 s
    // and leaves about 0.0067 s for the next frame.
    accumulator_ += dt;
    int steps = 0;
    // A frame of 1/60 s (a float) runs exactly one step.
    while (accumulator_ >= kStep - 1e-6)
    {
        if (steps == kMaxStepsPerFrame)
        {
            if (!droppedLogged_)
                ENG_LOGW("physics: a long frame: steps beyond %d per frame dropped", kMaxStepsPerFrame);
            droppedLogged_ = true;
            // The backlog is thrown away, so after a long stall the simulation falls behind real
            // time instead of spending later frames catching up.
            accumulator_ = 0;
            break;
        }
        accumulator_ -= kStep;
        fixedStep();
        ++steps;
    }
    // The tolerance in the loop lets a step run slightly early, which can leave a tiny negative
    // rest.
    if (accumulator_ < 0)
        accumulator_ = 0;
}

// Applies to static and dynamic bodies alike. writeBack records the transform it produced, so a
// difference here means that something else moved the node or one of its parents; the body is then
// placed there and keeps its velocity.
void PhysicsWorld::syncBodyToNode(Body& body)
{
    b2Body* b = body.native_->body;
    Node* node = body.node_;
    if (!b || !node || body.removed_)
        return;
    // Most bodies stand still: compare the world transform before working out a placement.
    const Transform parent = node->parent() ? node->parent()->worldTransform() : Transform{};
    const Transform w = parent * node->localTransform();
    if (body.native_->hasSynced && sameTransform(w, body.native_->synced))
        return;
    BodyPlacement p = placementOf(*node, parent, w);
    // Recorded even when the placement turns out to be unusable, so the same bad transform is not
    // worked out again at the next step.
    body.native_->synced = w;
    body.native_->hasSynced = true;
    if (!p.valid)
    {
        body.warnOnce(kWarnNodeTransform, "a non-finite node position or rotation; the body stays where it was");
        return;
    }
    if (std::fabs(p.origin.x) > Body::kMaxPosition || std::fabs(p.origin.y) > Body::kMaxPosition)
    {
        p.origin = {clampPosition(p.origin.x), clampPosition(p.origin.y)};
        body.warnOnce(kWarnPosition, "a position beyond the limit was clamped");
    }
    b->SetTransform(toMetres(p.origin), p.angle);
    body.native_->probe = true;
}

void PhysicsWorld::writeBack(Body& body)
{
    b2Body* b = body.native_->body;
    Node* node = body.node_;
    if (!b || !node || body.removed_ || b->GetType() != b2_dynamicBody)
        return;
    const b2Vec2 pos = b->GetPosition();
    const float angle = b->GetAngle();
    const b2Vec2 v = b->GetLinearVelocity();
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y) || !std::isfinite(angle) || !std::isfinite(v.x) ||
        !std::isfinite(v.y) || !std::isfinite(b->GetAngularVelocity()))
    {
        // Never expected; kept so that a non-finite state cannot spread to the nodes.
        body.warnOnce(kWarnSimState, "a non-finite simulation state; the body is put back at its node");
        BodyPlacement p = placementOf(*node, nullptr);
        if (!p.valid)
            p = BodyPlacement{};
        b->SetTransform(toMetres({clampPosition(p.origin.x), clampPosition(p.origin.y)}), p.angle);
        b->SetLinearVelocity(b2Vec2(0, 0));
        b->SetAngularVelocity(0);
        return;
    }
    Vec2 world = toPoints(pos);
    if (std::fabs(world.x) > Body::kMaxPosition || std::fabs(world.y) > Body::kMaxPosition)
    {
        world = {clampPosition(world.x), clampPosition(world.y)};
        b->SetTransform(toMetres(world), angle);
        body.warnOnce(kWarnPosition, "a position beyond the limit was clamped");
    }
    const Transform parent = node->parent() ? node->parent()->worldTransform() : Transform{};
    const float parentDet = parent.a * parent.d - parent.b * parent.c;
    // A parent scaled to zero cannot be inverted. The node keeps its last position while the body
    // goes on in the simulation.
    if (parentDet == 0 || !std::isfinite(parentDet))
        return;
    const Transform inv = parent.inverse();
    node->setPosition(inv.apply(world));
    if (body.rotates_)
    {
        // The body's angle reads the node's x axis (its reverse for a mirrored node): undo the
        // parent's linear part and the node's own mirror to get the node's rotation.
        const float nodeDet = node->scaleX() * node->scaleY();
        const b2Rot& q = b->GetTransform().q; // cos and sin of the angle, already worked out
        Vec2 d{q.c, q.s};
        // The world transform is mirrored when exactly one of parent and node is. The body's angle
        // then follows the reversed x axis, so it is turned back first. For a node with scaleX -1,
        // no parent and angle 0, d becomes (-1, 0), the scaleX test below turns it to (1, 0), and
        // the rotation is 0.
        if ((parentDet < 0) != (nodeDet < 0))
            d = -d;
        Vec2 ld{inv.a * d.x + inv.c * d.y, inv.b * d.x + inv.d * d.y};
        if (node->scaleX() < 0)
            ld = -ld;
        const float degrees = -radToDeg(std::atan2(ld.y, ld.x));
        const float old = node->rotation();
        // Keeps a turning node's rotation continuous where atan2 jumps at 180 degrees. With an old
        // rotation of 350 and a computed 5, the remainder of -345 is 15, so the node goes to 365
        // and not back to 5.
        if (std::isfinite(old))
            node->setRotation(old + std::remainder(degrees - old, 360.0f));
        else
            node->setRotation(degrees);
    }
    // Worked out from the node, not from the body, so that the bitwise comparison in
    // syncBodyToNode matches if nobody touches the node before the next step.
    body.native_->synced = parent * node->localTransform();
}

// Must not run while a step walks these lists, hence the stepping_ test in leave. Erasing may
// release the last reference to a body or tether; the order of the remaining entries is kept.
void PhysicsWorld::compact()
{
    if (!dirtyLists_)
        return;
    dirtyLists_ = false;
    bodies_.erase(
        std::remove_if(bodies_.begin(), bodies_.end(), [this](const Ptr<Body>& b) { return b->world_ != this; }),
        bodies_.end());
    tethers_.erase(std::remove_if(tethers_.begin(), tethers_.end(), [](const Ptr<Tether>& t) { return t->removed_; }),
                   tethers_.end());
    watchers_.erase(std::remove_if(watchers_.begin(), watchers_.end(), [](const auto& w) { return w->dead; }),
                    watchers_.end());
}

// The order matters: nodes are copied in first so that tethers and the step see where the game put
// them, and writeBack runs before the queue so that queued changes find nodes at their new
// positions. stepping_ stays set while the queue runs, which leaves the erasing to the compact at
// the end.
void PhysicsWorld::fixedStep()
{
    compact();
    stepping_ = true;
    for (size_t i = 0; i < bodies_.size(); ++i)
        syncBodyToNode(*bodies_[i]);
    updateTethers();
    {
        LockScope lock(*this);
        native_->world->Step(float(kStep), kVelocityIterations, kPositionIterations);
        updateStaticPairs();
    }
    ++steps_;
    // Walked by index because a body may join while the step runs, which appends to the list and
    // can move its storage.
    for (size_t i = 0; i < bodies_.size(); ++i)
        writeBack(*bodies_[i]);
    drainQueue();
    stepping_ = false;
    compact();
}

// --- pairs of static bodies -------------------------------------------------------------------------

namespace
{

/// The manifold of two fixtures placed in the simulation's order: its point count, 0 when they do
/// not touch.
int touching(b2Fixture* fa, b2Fixture* fb, b2WorldManifold& wm)
{
    // Box2D has a collision routine for each of the orders tested below and none for the reverse,
    // so the caller sorts the fixtures with simulationOrder first. wm is filled only when the
    // count is above 0.
    const b2Transform& xa = fa->GetBody()->GetTransform();
    const b2Transform& xb = fb->GetBody()->GetTransform();
    b2Shape* sa = fa->GetShape();
    b2Shape* sb = fb->GetShape();
    b2Manifold m;
    m.pointCount = 0;
    const auto ta = sa->GetType(), tb = sb->GetType();
    if (ta == b2Shape::e_circle && tb == b2Shape::e_circle)
        b2CollideCircles(&m, static_cast<b2CircleShape*>(sa), xa, static_cast<b2CircleShape*>(sb), xb);
    else if (ta == b2Shape::e_polygon && tb == b2Shape::e_circle)
        b2CollidePolygonAndCircle(&m, static_cast<b2PolygonShape*>(sa), xa, static_cast<b2CircleShape*>(sb), xb);
    else if (ta == b2Shape::e_polygon && tb == b2Shape::e_polygon)
        b2CollidePolygons(&m, static_cast<b2PolygonShape*>(sa), xa, static_cast<b2PolygonShape*>(sb), xb);
    else if (ta == b2Shape::e_edge && tb == b2Shape::e_circle)
        b2CollideEdgeAndCircle(&m, static_cast<b2EdgeShape*>(sa), xa, static_cast<b2CircleShape*>(sb), xb);
    else if (ta == b2Shape::e_edge && tb == b2Shape::e_polygon)
        b2CollideEdgeAndPolygon(&m, static_cast<b2EdgeShape*>(sa), xa, static_cast<b2PolygonShape*>(sb), xb);
    if (m.pointCount > 0)
        wm.Initialize(&m, xa, sa->m_radius, xb, sb->m_radius);
    return m.pointCount;
}

/// The simulation's order of a pair's shapes (edge, then polygon, then circle); false for a pair
/// it never pairs (two edges).
bool simulationOrder(b2Fixture*& fa, b2Fixture*& fb)
{
    const auto rank = [](b2Shape::Type t) { return t == b2Shape::e_edge ? 2 : t == b2Shape::e_polygon ? 1 : 0; };
    const auto ta = fa->GetType(), tb = fb->GetType();
    if ((ta == b2Shape::e_edge && tb == b2Shape::e_edge) || ta == b2Shape::e_chain || tb == b2Shape::e_chain)
        return false;
    // Swaps the caller's pointers: a circle and an edge come back as edge and circle. Two fixtures
    // of the same type keep their order, and updateStaticPairs then settles it by body id.
    if (rank(tb) > rank(ta))
        std::swap(fa, fb);
    return true;
}

} // namespace

// Box2D makes a contact only when at least one body is dynamic, so static bodies that report are
// paired here. Only bodies marked by probe are tested, so static scenery at rest costs little. It
// runs under the step's lock: removals asked for by watchers are queued, and the raw pointers
// gathered here stay valid.
void PhysicsWorld::updateStaticPairs()
{
    const auto watched = [](const Body& b)
    { return !b.removed_ && b.native_->body && b.kind_ == BodyKind::Static && b.report_ != 0; };
    std::vector<Body*> probes;
    for (auto& p : bodies_)
    {
        Body& b = *p;
        if (!b.native_->probe)
            continue;
        // Cleared before any watcher runs, so a change made in a callback marks the body again for
        // the next step. An unwatched body loses its mark too.
        b.native_->probe = false;
        if (watched(b))
        {
            b.native_->probing = true;
            probes.push_back(&b);
        }
    }
    auto& pairs = native_->staticPairs;
    if (probes.empty() && pairs.empty())
        return;

    // Kept pairs: ended when a body left, turned dynamic, stopped reporting, or moved apart.
    for (auto it = pairs.begin(); it != pairs.end();)
    {
        StaticPair& pair = it->second;
        Body& a = *pair.first;
        Body& b = *pair.second;
        // This test has to come before touching: when a body has left, its fixtures were freed
        // with it, and the pointers kept in the pair must not be followed.
        bool holds = watched(a) && watched(b) && reportedPair(a, b);
        // If neither body was marked, the pair is kept without a new collision test.
        if (holds && (a.native_->probing || b.native_->probing))
        {
            b2WorldManifold wm;
            holds = touching(pair.firstFixture, pair.secondFixture, wm) > 0;
        }
        if (holds)
        {
            ++it;
            continue;
        }
        const ContactInfo info = pair.state.info;
        // The erase drops the pair's own references, so these keep both bodies alive while the
        // watchers are told.
        const Ptr<Body> keepFirst = pair.first, keepSecond = pair.second;
        it = pairs.erase(it);
        if (!info.first->isRemoved() && !info.second->isRemoved())
            dispatchEnded(info);
    }

    // New pairs of the bodies that moved, in key order.
    struct Found
    {
        StaticPairKey key;
        b2Fixture* first;
        b2Fixture* second;
    };
    // Pairs are gathered first and reported later, so no watcher runs in the middle of a tree
    // query.
    std::vector<Found> found;
    struct Query : b2QueryCallback
    {
        std::vector<b2Fixture*> hits;
        bool ReportFixture(b2Fixture* f) override
        {
            hits.push_back(f);
            return true;
        }
    } query;
    // One query per moved body over its shapes' tight box; the broad phase's boxes are fattened.
    std::vector<std::pair<b2Fixture*, b2AABB>> own;
    for (Body* probe : probes)
    {
        b2Body* nb = probe->native_->body;
        own.clear();
        b2AABB all;
        for (b2Fixture* f = nb->GetFixtureList(); f; f = f->GetNext())
        {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, nb->GetTransform(), 0);
            all = own.empty() ? box
                              : b2AABB{b2Min(all.lowerBound, box.lowerBound), b2Max(all.upperBound, box.upperBound)};
            own.emplace_back(f, box);
        }
        if (own.empty())
            continue;
        query.hits.clear();
        native_->world->QueryAABB(&query, all);
        for (b2Fixture* g : query.hits)
        {
            Body* other = bodyOf(g);
            if (other == probe || !watched(*other) || !reportedPair(*probe, *other))
                continue;
            b2AABB gbox;
            g->GetShape()->ComputeAABB(&gbox, g->GetBody()->GetTransform(), 0);
            for (const auto& [f, fbox] : own)
            {
                // The query used one box around the whole body, which for a large outline covers
                // much empty space. Comparing the boxes of single fixtures discards most of that
                // cheaply.
                if (!b2TestOverlap(fbox, gbox))
                    continue;
                b2Fixture* fa = f;
                b2Fixture* fb = g;
                if (!simulationOrder(fa, fb))
                    continue;
                // When two circles of bodies 3 and 7 have both moved, each body's query finds the
                // other. Putting the lower id first gives both finds the same key, so the second
                // is dropped as a duplicate below.
                if (fa->GetType() == fb->GetType() && bodyOf(fb)->id_ < bodyOf(fa)->id_)
                    std::swap(fa, fb);
                const StaticPairKey key{bodyOf(fa)->id_, fa->GetUserData().pointer, bodyOf(fb)->id_,
                                        fb->GetUserData().pointer};
                if (!pairs.count(key))
                    found.push_back({key, fa, fb});
            }
        }
    }
    for (Body* probe : probes)
        probe->native_->probing = false;
    // Sorted so that watchers hear of new pairs in an order set by ids and shape numbers, not by
    // the search tree; it also brings duplicates together for unique.
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.key < y.key; });
    found.erase(std::unique(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.key == y.key; }),
                found.end());
    for (const Found& f : found)
    {
        Body* a = bodyOf(f.first);
        Body* b = bodyOf(f.second);
        b2WorldManifold wm;
        // Overlapping boxes only suggest a contact; this decides it. An earlier callback in this
        // loop may also have removed one of the bodies.
        const int points = a->isRemoved() || b->isRemoved() ? 0 : touching(f.first, f.second, wm);
        if (points == 0)
            continue;
        StaticPair pair;
        pair.first = a;
        pair.second = b;
        pair.firstFixture = f.first;
        pair.secondFixture = f.second;
        pair.state.info.first = a;
        pair.state.info.second = b;
        pair.state.info.normal = {wm.normal.x, wm.normal.y};
        b2Vec2 sum(0, 0);
        for (int i = 0; i < points; ++i)
            sum += wm.points[i];
        pair.state.info.point = toPoints(b2Vec2(sum.x / float(points), sum.y / float(points)));
        // Copied before the pair is moved into the map. As in BeginContact, the entry exists
        // before the watchers run and is looked up again for their answer.
        const ContactInfo info = pair.state.info;
        pairs.emplace(f.key, std::move(pair));
        const bool collide = dispatchBegan(info);
        if (auto it = pairs.find(f.key); it != pairs.end())
            it->second.state.collide = collide;
    }
}

// --- the scene's side ----------------------------------------------------------------------------

namespace
{

// Visits the node itself and then its whole subtree, parents before children, so ids follow the
// tree's order.
void joinBodiesBelow(Node& node)
{
    for (const auto& a : node.attachments())
        if (auto* b = dynamic_cast<Body*>(a.get()))
            b->nodeEntered(node);
    for (const auto& child : node.children())
        joinBodiesBelow(*child);
}

} // namespace

PhysicsWorld* Scene::addPhysics()
{
    // Calling this again returns the same world. The scene's systems own it and physics_ is only a
    // plain pointer to it, set before the existing bodies join so that they can find it.
    if (physics_)
        return physics_;
    auto world = std::make_unique<PhysicsWorld>(*this);
    physics_ = world.get();
    addSystem(std::move(world));
    // Bodies given to nodes of this scene before it had a world join it now.
    joinBodiesBelow(*this);
    return physics_;
}

} // namespace eng
