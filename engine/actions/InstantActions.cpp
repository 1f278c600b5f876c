/*
 * Applies one change to the target node, or calls one function, on an update, ignoring the
 * progress value because these actions have zero length.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace eng
{
namespace
{

template <class T> Action* pooled(T* action, int tag)
{
    action->setTag(tag);
    action->autorelease();
    return action;
}

} // namespace

void CallFunc::update(float)
{
    // A constructor fills only one of the two functions, so the order of the tests doesn't matter;
    // if that one is empty, the update does nothing.
    if (fn_)
        fn_();
    else if (nodeFn_)
        nodeFn_(target_);
}

Action* CallFunc::clone() const
{
    return pooled(fn_ ? new CallFunc(fn_) : new CallFunc(nodeFn_), tag_);
}

void Show::update(float)
{
    target_->setVisible(true);
}
Action* Show::clone() const
{
    return pooled(new Show(), tag_);
}

void Hide::update(float)
{
    target_->setVisible(false);
}
Action* Hide::clone() const
{
    return pooled(new Hide(), tag_);
}

void Place::update(float)
{
    target_->setPosition(position_);
}
Action* Place::clone() const
{
    return pooled(new Place(position_), tag_);
}

void RemoveSelf::update(float)
{
    target_->removeFromParent();
}
Action* RemoveSelf::clone() const
{
    return pooled(new RemoveSelf(), tag_);
}

} // namespace eng
