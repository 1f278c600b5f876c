/*
 * Moves a bar's or ring's percent in a straight line over the action's time. The start value is
 * read when the action starts, and each update writes an interpolated percent to the target.
 */
#include "engine/ui/FillTo.h"

#include "engine/base/Log.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RingProgress.h"

#include <algorithm>
#include <cmath>

namespace eng::ui
{

// Non-finite arguments become 0 before they reach the base class or the clamp; refused_ remembers
// that they were bad.
FillTo::FillTo(double duration, float percent)
    : TimedAction(std::isfinite(duration) ? duration : 0),
      to_(std::isfinite(percent) ? std::clamp(percent, 0.0f, 100.0f) : 0),
      refused_(!std::isfinite(duration) || !std::isfinite(percent))
{
    if (refused_)
        ENG_LOGW("FillTo: duration %g or percent %g is not finite; the fill stays", duration, double(percent));
}

void FillTo::start(Node* target)
{
    TimedAction::start(target);
    // Reset first, as a restart may be on a node without a percent.
    fills_ = false;
    if (auto* bar = dynamic_cast<ProgressBar*>(target))
    {
        from_ = bar->percent();
        fills_ = true;
    }
    else if (auto* ring = dynamic_cast<RingProgress*>(target))
    {
        from_ = ring->percent();
        fills_ = true;
    }
    else if (target && !refused_)
        ENG_LOGW("FillTo: node '%s' (%s) has no percent; nothing fills", target->name().c_str(), target->typeName());
}

void FillTo::apply(float percent)
{
    if (auto* bar = dynamic_cast<ProgressBar*>(target_))
        bar->setPercent(percent);
    else if (auto* ring = dynamic_cast<RingProgress*>(target_))
        ring->setPercent(percent);
}

void FillTo::update(float t)
{
    if (refused_ || !fills_)
        return;
    // From 20 to 80, t = 0.5 gives 50. At 1 the target is used directly, avoiding float rounding.
    apply(t == 1.0f ? to_ : from_ + (to_ - from_) * t);
}

Action* FillTo::clone() const
{
    // to_ is already finite here, so the constructor cannot detect an earlier refusal; the flag
    // must be copied.
    auto* copy = new FillTo(duration_, to_);
    copy->refused_ = refused_;
    copy->setTag(tag_);
    copy->autorelease();
    return copy;
}

Ptr<Action> fillTo(float seconds, float percent)
{
    auto* action = new FillTo(seconds, percent);
    action->autorelease();
    return Ptr<Action>(action);
}

} // namespace eng::ui
