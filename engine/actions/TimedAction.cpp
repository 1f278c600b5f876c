/*
 * Adds up frame time until the duration is reached, turns it into progress for update() and hands
 * back the part of the last frame it did not need.
 */
#include "engine/actions/TimedAction.h"

#include "engine/actions/FlatActions.h"

namespace eng
{

void TimedAction::start(Node* target)
{
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
}

double TimedAction::advance(double dt)
{
    if (done_)
        return dt;
    elapsed_ += dt;
    // Also catches a duration of 0 before the division below could use it.
    if (elapsed_ + kTimeEpsilon >= duration_)
    {
        done_ = true;
        if (target_)
            update(1.0f);
        return elapsed_ > duration_ ? elapsed_ - duration_ : 0.0;
    }
    if (target_)
        update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

bool Delay::appendFlat(FlatActions& store) const
{
    store.addStep(FlatActions::Kind::Delay, duration_);
    return true;
}

Action* Delay::clone() const
{
    auto* copy = new Delay(duration_);
    copy->setTag(tag_);
    copy->autorelease();
    return copy;
}

} // namespace eng
