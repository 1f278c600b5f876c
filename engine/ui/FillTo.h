#pragma once
// An action that runs the percent of a ProgressBar or a RingProgress from its value at the start
// to a target over a time. It takes the easings, pauses and resumes with its node, and lands on
// the target exactly in the frame its time ends. A non-finite duration or target is refused
// (logged): the action then waits its time and changes nothing; so does one run on another node.

#include "engine/actions/TimedAction.h"
#include "engine/base/RefCounted.h"

namespace eng::ui
{

class FillTo : public TimedAction
{
public:
    FillTo(double duration, float percent);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    void apply(float percent);

    float from_ = 0;
    float to_ = 0;
    bool refused_ = false;
    bool fills_ = false; // the target has a percent
};

/// Fills to percent (clamped to 0..100) in seconds.
Ptr<Action> fillTo(float seconds, float percent);

} // namespace eng::ui
