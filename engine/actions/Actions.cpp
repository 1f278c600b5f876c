/*
 * Builds the actions that game code asks for: each call makes an object, hands it to the frame's
 * release pool and returns it in a Ptr. Nothing runs here; an action begins when a runner or a
 * composite starts it. The composite factories move their parts into the new object, so a whole
 * tree hangs on the one Ptr returned. repeat() and ease() check their input first, since a
 * negative count or an endless duration has a meaning of its own further down.
 */
#include "engine/actions/Actions.h"

#include "engine/base/Log.h"

namespace eng
{
namespace
{

// The pool and the returned Ptr each hold the object, so an action that the caller or a runner
// keeps outlives the pool's release, and one nobody keeps is freed with it.
Ptr<Action> pooled(Action* action)
{
    action->autorelease();
    return Ptr<Action>(action);
}

} // namespace

Ptr<Action> moveTo(float seconds, Vec2 position)
{
    return pooled(new MoveTo(seconds, position));
}
Ptr<Action> moveBy(float seconds, Vec2 delta)
{
    return pooled(new MoveBy(seconds, delta));
}
Ptr<Action> glideTo3D(float seconds, Vec3 position)
{
    return pooled(new GlideTo3D(seconds, position));
}
Ptr<Action> scaleTo(float seconds, float scale)
{
    return pooled(new ScaleTo(seconds, scale, scale));
}
Ptr<Action> scaleTo(float seconds, float sx, float sy)
{
    return pooled(new ScaleTo(seconds, sx, sy));
}
Ptr<Action> scaleBy(float seconds, float factor)
{
    return pooled(new ScaleBy(seconds, factor, factor));
}
Ptr<Action> scaleBy(float seconds, float fx, float fy)
{
    // The factors multiply the scale found at the start: 2 on a node scaled 1.5 ends at 3.
    return pooled(new ScaleBy(seconds, fx, fy));
}
Ptr<Action> rotateTo(float seconds, float degrees)
{
    return pooled(new RotateTo(seconds, degrees));
}
Ptr<Action> rotateBy(float seconds, float degrees)
{
    return pooled(new RotateBy(seconds, degrees));
}
Ptr<Action> rotateTo(float seconds, Vec3 degrees)
{
    return pooled(new RotateTo(seconds, degrees));
}
Ptr<Action> rotateBy(float seconds, Vec3 degrees)
{
    return pooled(new RotateBy(seconds, degrees));
}
Ptr<Action> fadeIn(float seconds)
{
    // The fade begins at the node's current opacity, not at 0, so a node already at 255 shows no
    // change.
    return pooled(new FadeTo(seconds, 255));
}
Ptr<Action> fadeOut(float seconds)
{
    return pooled(new FadeTo(seconds, 0));
}
Ptr<Action> fadeTo(float seconds, uint8_t opacity)
{
    return pooled(new FadeTo(seconds, opacity));
}
Ptr<Action> tintTo(float seconds, Color3B color)
{
    return pooled(new TintTo(seconds, color));
}

Ptr<Action> jumpTo(float seconds, Vec2 position, float height, int jumps)
{
    return pooled(new JumpTo(seconds, position, height, jumps));
}

Ptr<Action> jumpBy(float seconds, Vec2 delta, float height, int jumps)
{
    return pooled(new JumpBy(seconds, delta, height, jumps));
}

Ptr<Action> curveTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return pooled(new CurveTo(seconds, control1, control2, end));
}

Ptr<Action> curveBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return pooled(new CurveBy(seconds, control1, control2, end));
}

Ptr<Action> skewTo(float seconds, float sx, float sy)
{
    return pooled(new SkewTo(seconds, sx, sy));
}
Ptr<Action> delay(float seconds)
{
    return pooled(new Delay(seconds));
}
Ptr<Action> callFunc(std::function<void()> fn)
{
    return pooled(new CallFunc(std::move(fn)));
}
Ptr<Action> callOnNode(std::function<void(Node*)> fn)
{
    return pooled(new CallFunc(std::move(fn)));
}
Ptr<Action> show()
{
    return pooled(new Show());
}
Ptr<Action> hide()
{
    return pooled(new Hide());
}
Ptr<Action> place(Vec2 position)
{
    return pooled(new Place(position));
}
Ptr<Action> removeSelf()
{
    return pooled(new RemoveSelf());
}

Ptr<Action> sequence(std::vector<Ptr<Action>> steps)
{
    // Null steps are dropped by Sequence, so a caller may pass an empty Ptr for a step it leaves
    // out; Spawn does the same.
    return pooled(new Sequence(std::move(steps)));
}
Ptr<Action> together(std::vector<Ptr<Action>> actions)
{
    return pooled(new Spawn(std::move(actions)));
}
Ptr<Action> repeat(Ptr<Action> action, int times)
{
    if (times < 0)
    {
        // Repeat reads a negative count as kForever, so -3 passed on unchanged would never end;
        // with 0 the repeat is done as soon as it starts.
        ENG_LOGW("repeat with a negative count %d runs no time", times);
        times = 0;
    }
    return pooled(new Repeat(std::move(action), times));
}
Ptr<Action> repeatForever(Ptr<Action> action)
{
    return pooled(new RepeatForever(std::move(action)));
}

Ptr<Action> ease(Ptr<Action> action, Easing kind, float rate)
{
    // A null action goes on to Ease, which takes it as one of duration 0.
    if (action && action->duration() < 0)
    {
        ENG_LOGW("easing an endless action has no effect; it runs uneased");
        return action;
    }
    return pooled(new Ease(std::move(action), kind, rate));
}

} // namespace eng
