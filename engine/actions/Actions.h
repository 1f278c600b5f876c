#pragma once
// Short factory functions for game code: node->runAction(eng::seq(eng::moveTo(0.5f, p),
// eng::callFunc(fn))). Durations are in seconds, angles in degrees (clockwise), opacity 0..255.
// Each returns a fresh action handed to the frame's release pool, as every made object.

#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/NodeActions.h"

#include <functional>
#include <vector>

namespace eng
{

Ptr<Action> moveTo(float seconds, Vec2 position);
Ptr<Action> moveBy(float seconds, Vec2 delta);
/// Moves the 3D position (the camera's too) to a point.
Ptr<Action> glideTo3D(float seconds, Vec3 position);
Ptr<Action> scaleTo(float seconds, float scale);
Ptr<Action> scaleTo(float seconds, float sx, float sy);
Ptr<Action> scaleBy(float seconds, float factor);
Ptr<Action> scaleBy(float seconds, float fx, float fy);
Ptr<Action> rotateTo(float seconds, float degrees);
Ptr<Action> rotateBy(float seconds, float degrees);
/// 3D forms on the node's rotation about x, y and z.
Ptr<Action> rotateTo(float seconds, Vec3 degrees);
Ptr<Action> rotateBy(float seconds, Vec3 degrees);
Ptr<Action> fadeIn(float seconds);
Ptr<Action> fadeOut(float seconds);
Ptr<Action> fadeTo(float seconds, uint8_t opacity);
Ptr<Action> tintTo(float seconds, Color3B color);
Ptr<Action> jumpTo(float seconds, Vec2 position, float height, int jumps);
Ptr<Action> jumpBy(float seconds, Vec2 delta, float height, int jumps);
/// A cubic curve through two control points; the "by" form is relative to the start position.
Ptr<Action> curveTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Ptr<Action> curveBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Ptr<Action> skewTo(float seconds, float sx, float sy);
Ptr<Action> delay(float seconds);
Ptr<Action> callFunc(std::function<void()> fn);
/// A call that gets the node the action runs on (for actions cloned onto several nodes).
Ptr<Action> callOnNode(std::function<void(Node*)> fn);
Ptr<Action> show();
Ptr<Action> hide();
Ptr<Action> place(Vec2 position);
Ptr<Action> removeSelf();

Ptr<Action> sequence(std::vector<Ptr<Action>> steps);
Ptr<Action> together(std::vector<Ptr<Action>> actions);
Ptr<Action> repeat(Ptr<Action> action, int times);
Ptr<Action> repeatForever(Ptr<Action> action);
/// Eases an action of finite duration; an endless one is returned as it is (logged).
Ptr<Action> ease(Ptr<Action> action, Easing kind, float rate = 2.0f);

template <class... A> Ptr<Action> seq(A&&... steps)
{
    return sequence(std::vector<Ptr<Action>>{Ptr<Action>(std::forward<A>(steps))...});
}
template <class... A> Ptr<Action> spawn(A&&... actions)
{
    return together(std::vector<Ptr<Action>>{Ptr<Action>(std::forward<A>(actions))...});
}

} // namespace eng
