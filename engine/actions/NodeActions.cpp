/*
 * Drives node properties over time: start() reads the node's current value, and update(t) works
 * out the new one from that start and the progress t, so steps don't build on one another's
 * rounding. start() must therefore run with a real node before update(), which uses target_
 * unchecked. The kinds that can run flat copy their given values into a FlatActions step in
 * appendFlat(). clone() builds from the given values, not from the state of a run.
 */
#include "engine/actions/NodeActions.h"

#include "engine/actions/FlatActions.h"
#include "engine/actions/StepMath.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <cmath>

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

using step_math::lerp;
using step_math::lerpByte;

/// The turn from `from` to `to` the shorter way round, in -180..180.
float shortestTurn(float from, float to)
{
    // std::fmod keeps the sign of to - from, so one correction of 360 is enough. From 350 to 10
    // the difference is -340, which becomes 20; from 10 to 350 it is 340, which becomes -20.
    // Exactly 180 or -180 stays as it is.
    float diff = std::fmod(to - from, 360.0f);
    if (diff > 180.0f)
        diff -= 360.0f;
    else if (diff < -180.0f)
        diff += 360.0f;
    return diff;
}

} // namespace

// --- paths -------------------------------------------------------------------------------------

void PathAction::start(Node* target)
{
    TimedAction::start(target);
    start_ = target ? target->position() : Vec2{};
    // A restarted action must forget the offset of its last run, or that offset would count as
    // already applied in the new one.
    applied_ = {};
}

void PathAction::update(float t)
{
    step_math::followPath(*target_, start_, applied_, offset(t));
}

bool MoveBy::appendFlat(FlatActions& store) const
{
    // The step is filled at once because addStep returns a reference into the store's vector,
    // which a later append may reallocate.
    store.addStep(FlatActions::Kind::MoveBy, duration_).given = delta_;
    return true;
}

Action* MoveBy::clone() const
{
    return pooled(new MoveBy(duration_, delta_), tag_);
}

void MoveTo::start(Node* target)
{
    MoveBy::start(target);
    // Needs start_ from the call above. Working it out on each start lets a repeated action set
    // off from wherever the node is then.
    delta_ = end_ - start_;
}

void MoveTo::update(float t)
{
    // Writes an absolute position, so unlike the other path kinds it overrides a move running
    // alongside. At t = 1 it sets end_ itself, as start_ + delta_ may be off by rounding.
    target_->setPosition(t == 1.0f ? end_ : start_ + delta_ * t);
}

bool MoveTo::appendFlat(FlatActions& store) const
{
    store.addStep(FlatActions::Kind::MoveTo, duration_).given = end_;
    return true;
}

Action* MoveTo::clone() const
{
    return pooled(new MoveTo(duration_, end_), tag_);
}

Vec2 JumpBy::offset(float t) const
{
    // hop is the progress within the current arc, 0 to 1. With count_ 2, t = 0.25 gives hop 0.5
    // and a lift of exactly height_; t = 0.5 gives hop 0, back on the line. At t = 1 hop is 0 too,
    // so the jump ends on delta_.
    const float hop = std::fmod(t * float(count_), 1.0f);
    const float lift = height_ * 4.0f * hop * (1.0f - hop);
    return {delta_.x * t, delta_.y * t + lift};
}

Action* JumpBy::clone() const
{
    return pooled(new JumpBy(duration_, delta_, height_, count_), tag_);
}

void JumpTo::start(Node* target)
{
    JumpBy::start(target);
    delta_ = end_ - start_;
}

Action* JumpTo::clone() const
{
    return pooled(new JumpTo(duration_, end_, height_, count_), tag_);
}

Vec2 CurveBy::offset(float t) const
{
    // The curve's first point is (0, 0), so its u * u * u term drops out. At t = 0.5 the weights
    // are 0.375, 0.375 and 0.125; at t = 1 only end_ is left.
    const float u = 1.0f - t;
    return c1_ * (3.0f * u * u * t) + c2_ * (3.0f * u * t * t) + end_ * (t * t * t);
}

Action* CurveBy::clone() const
{
    return pooled(new CurveBy(duration_, c1_, c2_, end_), tag_);
}

void CurveTo::start(Node* target)
{
    CurveBy::start(target);
    // The absolute points stay untouched, so a restart or a clone can derive the relative ones
    // afresh.
    c1_ = absC1_ - start_;
    c2_ = absC2_ - start_;
    end_ = absEnd_ - start_;
}

Action* CurveTo::clone() const
{
    return pooled(new CurveTo(duration_, absC1_, absC2_, absEnd_), tag_);
}

// --- 3D position -------------------------------------------------------------------------------

GlideTo3D::GlideTo3D(double duration, Vec3 end)
    : TimedAction(std::isfinite(duration) ? duration : 0), end_(end),
      refused_(!std::isfinite(duration) || !std::isfinite(end.x) || !std::isfinite(end.y) || !std::isfinite(end.z))
{
    if (refused_)
        ENG_LOGW("GlideTo3D: duration %g or point (%g, %g, %g) is not finite; the node stays", duration, double(end.x),
                 double(end.y), double(end.z));
}

void GlideTo3D::start(Node* target)
{
    TimedAction::start(target);
    if (target)
        start_ = target->position3D();
}

void GlideTo3D::update(float t)
{
    // Keeps a non-finite end from spreading into the node's position.
    if (refused_)
        return;
    target_->setPosition3D(t == 1.0f ? end_ : start_ + (end_ - start_) * t);
}

Action* GlideTo3D::clone() const
{
    return pooled(new GlideTo3D(duration_, end_), tag_);
}

// --- scale -------------------------------------------------------------------------------------

void ScaleTo::start(Node* target)
{
    TimedAction::start(target);
    if (target)
    {
        startX_ = target->scaleX();
        startY_ = target->scaleY();
    }
}

void ScaleTo::update(float t)
{
    step_math::scaleToward(*target_, {startX_, startY_}, {endX_, endY_}, t);
}

bool ScaleTo::appendFlat(FlatActions& store) const
{
    store.addStep(FlatActions::Kind::ScaleTo, duration_).given = {endX_, endY_};
    return true;
}

Action* ScaleTo::clone() const
{
    return pooled(new ScaleTo(duration_, endX_, endY_), tag_);
}

void ScaleBy::start(Node* target)
{
    ScaleTo::start(target);
    // The end depends on the scale found at the start: scale 2 with factor 1.5 ends at 3, and a
    // second run goes from 3 to 4.5.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

bool ScaleBy::appendFlat(FlatActions& store) const
{
    // Stores the factors, not endX_ and endY_, which hold a product once the action has started.
    store.addStep(FlatActions::Kind::ScaleBy, duration_).given = {factorX_, factorY_};
    return true;
}

Action* ScaleBy::clone() const
{
    return pooled(new ScaleBy(duration_, factorX_, factorY_), tag_);
}

// --- rotation ----------------------------------------------------------------------------------

void RotateTo::start(Node* target)
{
    TimedAction::start(target);
    if (!target)
        return;
    start_ = target->rotation3D();
    delta_ = {shortestTurn(start_.x, end_.x), shortestTurn(start_.y, end_.y), shortestTurn(start_.z, end_.z)};
    // The 2D form turns about z only, so the differences about x and y are dropped.
    if (only2D_)
        delta_.x = delta_.y = 0;
}

void RotateTo::update(float t)
{
    // A turn from 350 to 10 counts up towards 370; the last update writes 10, the angle that was
    // given.
    if (only2D_)
        target_->setRotation(t == 1.0f ? end_.z : start_.z + delta_.z * t);
    else
        target_->setRotation3D(t == 1.0f ? end_ : start_ + delta_ * t);
}

Action* RotateTo::clone() const
{
    return pooled(only2D_ ? new RotateTo(duration_, end_.z) : new RotateTo(duration_, end_), tag_);
}

void RotateBy::start(Node* target)
{
    TimedAction::start(target);
    if (target)
        start_ = target->rotation3D();
}

void RotateBy::update(float t)
{
    // No end angle is set apart here: the turn may pass 360 and isn't wrapped.
    if (only2D_)
        target_->setRotation(start_.z + delta_.z * t);
    else
        target_->setRotation3D(start_ + delta_ * t);
}

bool RotateBy::appendFlat(FlatActions& store) const
{
    // A flat turn holds a single angle, in given.x, so a 3D turn refuses and its whole tree runs
    // as objects.
    if (!only2D_)
        return false;
    store.addStep(FlatActions::Kind::RotateBy, duration_).given = {delta_.z, 0};
    return true;
}

Action* RotateBy::clone() const
{
    return pooled(only2D_ ? new RotateBy(duration_, delta_.z) : new RotateBy(duration_, delta_), tag_);
}

// --- skew, opacity, colour ---------------------------------------------------------------------

void SkewTo::start(Node* target)
{
    TimedAction::start(target);
    if (target)
    {
        startX_ = target->skewX();
        startY_ = target->skewY();
    }
}

void SkewTo::update(float t)
{
    // The end values are written directly at t = 1, so rounding in lerp can't leave the skew
    // slightly off.
    target_->setSkewX(t == 1.0f ? endX_ : lerp(startX_, endX_, t));
    target_->setSkewY(t == 1.0f ? endY_ : lerp(startY_, endY_, t));
}

Action* SkewTo::clone() const
{
    return pooled(new SkewTo(duration_, endX_, endY_), tag_);
}

void FadeTo::start(Node* target)
{
    TimedAction::start(target);
    if (target)
        start_ = target->opacity();
}

void FadeTo::update(float t)
{
    target_->setOpacity(lerpByte(start_, end_, t));
}

bool FadeTo::appendFlat(FlatActions& store) const
{
    // The target goes into the step's own opacity byte, not into given as with the other kinds.
    store.addStep(FlatActions::Kind::FadeTo, duration_).toOpacity = end_;
    return true;
}

Action* FadeTo::clone() const
{
    return pooled(new FadeTo(duration_, end_), tag_);
}

void TintTo::start(Node* target)
{
    TimedAction::start(target);
    if (target)
        start_ = target->color();
}

void TintTo::update(float t)
{
    // The three channels blend separately, always from the colour read at the start.
    target_->setColor({lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t), lerpByte(start_.b, end_.b, t)});
}

Action* TintTo::clone() const
{
    return pooled(new TintTo(duration_, end_), tag_);
}

} // namespace eng
