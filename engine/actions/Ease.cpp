#include "engine/actions/Ease.h"

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace eng
{
namespace
{
// The overshoot of the back easings: about 10 % past the ends.
constexpr float kBackOvershoot = 1.70158f;
} // namespace

float easeValue(Easing kind, float t, float rate)
{
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (kind)
    {
    case Easing::Linear:
        return t;
    case Easing::SineIn:
        return 1.0f - std::cos(t * kPi / 2.0f);
    case Easing::SineOut:
        return std::sin(t * kPi / 2.0f);
    case Easing::SineInOut:
        return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Easing::CubicIn:
        return t * t * t;
    case Easing::CubicOut:
    {
        const float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Easing::CubicInOut:
    {
        if (t < 0.5f)
            return 4.0f * t * t * t;
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Easing::QuartIn:
        return t * t * t * t;
    case Easing::BackIn:
        return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
    case Easing::BackOut:
    {
        const float u = t - 1.0f;
        return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
    }
    case Easing::RateIn:
        return std::pow(t, rate > 0 ? rate : 1.0f);
    case Easing::RateOut:
        return std::pow(t, rate > 0 ? 1.0f / rate : 1.0f);
    }
    return t;
}

Ease::Ease(Ptr<Action> inner, Easing kind, float rate)
    : TimedAction(inner && inner->duration() > 0 ? inner->duration() : 0), inner_(std::move(inner)),
      timed_(dynamic_cast<TimedAction*>(inner_.get())), kind_(kind), rate_(rate)
{
}

void Ease::start(Node* target)
{
    TimedAction::start(target);
    driven_ = 0;
    if (inner_)
        inner_->start(target);
}

void Ease::update(float t)
{
    if (!inner_)
        return;
    const float eased = easeValue(kind_, t, rate_);
    if (timed_)
    {
        timed_->update(eased);
        return;
    }
    const double to = t >= 1.0f ? duration_ : std::clamp(double(eased), 0.0, 1.0) * duration_;
    if (to > driven_ || (t >= 1.0f && !inner_->isDone()))
    {
        const double step = std::max(0.0, to - driven_);
        driven_ = to;
        inner_->advance(step);
    }
}

void Ease::stop()
{
    if (inner_)
        inner_->stop();
    TimedAction::stop();
}

Action* Ease::clone() const
{
    auto* copy = new Ease(inner_ ? Ptr<Action>(inner_->clone()) : Ptr<Action>(), kind_, rate_);
    copy->setTag(tag_);
    copy->autorelease();
    return copy;
}

} // namespace eng
