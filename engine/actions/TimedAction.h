#pragma once
// An action that runs for a fixed duration and maps its progress to a state of the node:
// update(t) gets t from 0 to 1 (eased actions may pass values outside). The last frame always
// applies t = 1 exactly, so end states are exact. A duration of 0 completes on the first step.

#include "engine/actions/Action.h"

namespace eng
{

class TimedAction : public Action
{
public:
    explicit TimedAction(double duration) : duration_(duration > 0 ? duration : 0) {}

    void start(Node* target) override;
    double advance(double dt) override;
    bool isDone() const override { return done_; }
    double duration() const override { return duration_; }
    /// Seconds run so far.
    double elapsed() const { return elapsed_; }

    /// Applies progress t to the node; called only while the action has a target.
    virtual void update(float t) = 0;

protected:
    double duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

/// Waits its duration and changes nothing.
class Delay : public TimedAction
{
public:
    explicit Delay(double duration) : TimedAction(duration) {}
    void update(float) override {}
    Action* clone() const override;
    bool appendFlat(FlatActions& store) const override;
};

} // namespace eng
