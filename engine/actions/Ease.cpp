/*
 * Runs an inner action along a curve: the timed base turns elapsed time into a progress t, and
 * update() bends it with easeValue(). A timed inner action takes the bent progress directly and
 * may overshoot; others are advanced by the eased time gained since the last update.
 */
#include "engine/actions/Ease.h"

#include "engine/actions/FlatActions.h"

#include <algorithm>
#include <cmath>

namespace eng
{
// The duration is read from `inner` before inner_ takes it over, as the base is initialized first;
// timed_ in turn needs inner_ set.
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
    // Over 2 s, an eased 0.25 gives 0.5; with driven_ at 0.2 the inner action advances by 0.3.
    const double to = t >= 1.0f ? duration_ : std::clamp(double(eased), 0.0, 1.0) * duration_;
    // At the end an unfinished inner action gets a last advance, even one of 0 s.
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

bool Ease::appendFlat(FlatActions& store) const
{
    // An eased timed step runs flat; an eased composite (driven forward in time) or a step eased
    // twice runs as objects.
    if (!timed_)
        return false;
    const uint32_t at = store.size();
    // Exactly one step must have been added, as the curve is stored in that step.
    if (!inner_->appendFlat(store) || store.size() != at + 1)
        return false;
    FlatActions::Step& step = store.at(at);
    if (step.eased || step.kind == FlatActions::Kind::Sequence || step.kind == FlatActions::Kind::Spawn ||
        step.kind == FlatActions::Kind::Repeat)
        return false;
    step.eased = true;
    step.easing = kind_;
    step.rate = rate_;
    step.duration = duration_;
    return true;
}

Action* Ease::clone() const
{
    auto* copy = new Ease(inner_ ? Ptr<Action>(inner_->clone()) : Ptr<Action>(), kind_, rate_);
    copy->setTag(tag_);
    copy->autorelease();
    return copy;
}

} // namespace eng
