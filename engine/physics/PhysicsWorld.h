#pragma once
// The physics world of one scene (Scene::addPhysics), on a 2D rigid-body simulation used only
// inside engine/physics. The stage steps it as a system of its scene, after the frame's actions:
// frame time accumulates and fixed steps of kStep run, at most kMaxStepsPerFrame per frame (the
// rest is dropped and logged once), so a long frame cannot explode the world. A scene pushed over
// the world's scene freezes it. The same inputs and frames give the same world bit for bit.
//
// One fixed step: nodes moved since the last step carry their bodies along, tethers follow their
// helpers, the simulation steps (contact callbacks run inside it, on the main thread), the changes
// queued inside it are applied in the order made, and dynamic bodies write back to their nodes.
//
// Masks: a contact is reported (began and ended) only when each body's report bits hold a bit of
// the other's category; the bodies push each other only when each body's collide bits hold a bit
// of the other's category and, for a reported contact, every began answered collide. The answer
// holds for the whole contact. The simulation pairs only bodies of which one is dynamic; reported
// pairs of two static bodies (a field carried over static pick-ups, a trigger reaching a static
// enemy) are found by the world after each step, for the bodies that moved, and reported the
// same way (their answer moves nothing: neither body is pushed).
//
// Watchers see every reported contact of the world, in the order added, while their node runs; a
// watcher is dropped when its node is cleaned up or destroyed. No callback names a body once its
// removal was asked.
//
// Sleeping is off. Gravity is in points/s²; non-finite gravity is refused (logged), gravity above
// kMaxGravity clamped.

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/SceneSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng
{

class Body;
struct BodyShape;
class Node;
class Scene;
class Tether;

class PhysicsWorld : public SceneSystem
{
public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr int kMaxStepsPerFrame = 4;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    static constexpr float kMaxGravity = 1.0e6f;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene& scene() const { return scene_; }

    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 gravity);

    /// How a contact's restitution comes from its two shapes': the larger one (the default), or
    /// their product, under which a bouncy ball (1.1) on a board (0.8) still loses speed.
    enum class RestitutionMix
    {
        Max,
        Product,
    };
    RestitutionMix restitutionMix() const { return restitutionMix_; }
    void setRestitutionMix(RestitutionMix mix) { restitutionMix_ = mix; }

    void stepFrame(float dt) override;
    /// Fixed steps run so far.
    uint64_t stepCount() const { return steps_; }
    /// Inside a step or a simulation call that may call back: changes are queued.
    bool isLocked() const { return lockDepth_ > 0; }
    /// Changes waiting for the end of the step (tests read it inside callbacks).
    size_t queuedChangeCount() const { return queue_.size(); }

    /// Bodies in the world, in the order they joined.
    const std::vector<Ptr<Body>>& bodies() const { return bodies_; }

    /// Calls the watcher for the world's reported contacts while owner runs; dropped with owner.
    void addContactWatcher(Node* owner, ContactWatcher watcher);
    size_t contactWatcherCount() const;
    /// The reported contacts touching now (begun, not yet ended), by their bodies' joining order.
    std::vector<ContactInfo> contacts() const;

    /// Bodies whose solid shapes (circles and boxes) hold the world point, in joining order.
    std::vector<Body*> bodiesAt(Vec2 worldPoint) const;

    /// Pins target to helper at a world point with a maximum force (mass × points/s²); moving the
    /// helper's node moves the pin. It ends with either body. Null when refused (logged).
    Tether* addTether(Body* helper, Body* target, Vec2 worldPoint, float maxForce);
    const std::vector<Ptr<Tether>>& tethers() const { return tethers_; }

    /// Runs fn now, or after the step when locked.
    void runUnlocked(std::function<void()> fn);

private:
    friend class Body;
    friend class Tether;
    struct Native;
    struct Watcher;
    class WatcherLink;
    class Callbacks;

    void join(Body& body);
    void leave(Body& body);
    void destroyNative(Body& body);
    void createNative(Body& body);
    void syncBodyToNode(Body& body);
    void writeBack(Body& body);
    void addFixtures(Body& body, const BodyShape& shape);
    void applyMaterials(Body& body);
    void applyKind(Body& body);
    void applyMass(Body& body);
    void refilter(Body& body);
    void fixedStep();
    void drainQueue();
    void updateTethers();
    void removeTether(Tether& tether);
    void dropWatchersOf(const Node* owner);
    bool dispatchBegan(ContactInfo info);
    void dispatchEnded(ContactInfo info);
    void compact();
    void updateStaticPairs();

    struct LockScope;

    Scene& scene_;
    std::unique_ptr<Native> native_;
    std::vector<Ptr<Body>> bodies_;
    std::vector<Ptr<Tether>> tethers_;
    std::vector<std::unique_ptr<Watcher>> watchers_;
    std::vector<std::function<void()>> queue_;
    Vec2 gravity_;
    RestitutionMix restitutionMix_ = RestitutionMix::Max;
    double accumulator_ = 0;
    uint64_t steps_ = 0;
    uint64_t nextBodyId_ = 1;
    int lockDepth_ = 0;
    bool dirtyLists_ = false;
    bool draining_ = false;
    bool stepping_ = false;
    bool droppedLogged_ = false;
};

} // namespace eng
