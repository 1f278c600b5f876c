#pragma once
// Easing: an action whose progress follows a curve instead of a straight line. Eases nest (an
// eased action can be eased again) and wrap any action of finite duration.

#include "engine/actions/TimedAction.h"

namespace eng
{

enum class Easing
{
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    BackIn,
    BackOut,
    /// t^rate.
    RateIn,
    /// t^(1/rate).
    RateOut,
};

/// The eased progress of t in 0..1; exactly 0 at 0 and 1 at 1. `rate` is used by the rate kinds.
float easeValue(Easing kind, float t, float rate = 2.0f);

class Ease : public TimedAction
{
public:
    Ease(Ptr<Action> inner, Easing kind, float rate = 2.0f);
    void start(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override;
    Easing kind() const { return kind_; }
    Action* inner() const { return inner_.get(); }

private:
    Ptr<Action> inner_;
    // The inner action when it takes progress directly; otherwise it is driven forward in time,
    // and a curve that dips backwards (back easing) holds it where it stands.
    TimedAction* timed_ = nullptr;
    double driven_ = 0;
    Easing kind_;
    float rate_;
};

} // namespace eng
