#pragma once
// A pin from a helper body to a target body at a world point, with a maximum force: the target's
// point follows the helper (moving the helper's node moves the pin). Made by
// PhysicsWorld::addTether; it ends when either body leaves the world, or on remove().

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"

#include <memory>

namespace eng
{

class Body;
class PhysicsWorld;

class Tether : public RefCounted
{
public:
    /// How stiff the pin is: a spring of this frequency and damping ratio on the target's mass.
    static constexpr float kFrequencyHz = 5.0f;
    static constexpr float kDampingRatio = 0.7f;

    Tether();
    ~Tether() override;

    Body* helper() const { return helper_; }
    Body* target() const { return target_; }
    float maxForce() const { return maxForce_; }
    /// Joined in the simulation (both bodies are in the world).
    bool isActive() const;
    bool isRemoved() const { return removed_; }
    /// Ends the tether (after the step when inside one).
    void remove();

private:
    friend class PhysicsWorld;
    struct Native;

    PhysicsWorld* world_ = nullptr;
    Body* helper_ = nullptr;
    Body* target_ = nullptr;
    Vec2 localAnchor_; // on the helper, simulation metres
    Vec2 worldPoint_;  // where it was made, points
    float maxForce_ = 0;
    std::unique_ptr<Native> native_;
    bool removed_ = false;
};

} // namespace eng
