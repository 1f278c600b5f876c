#pragma once
// The timed action kinds that change one property of their node: position (straight, jumps,
// cubic curves), scale, rotation (2D and 3D), skew, opacity and colour.
// "To" kinds read the start value when they start; "By" kinds add a change to it.

#include "engine/actions/TimedAction.h"
#include "engine/base/Math.h"

namespace eng
{

/// Shared by the kinds that move the node along a path relative to where they started. When
/// something else moves the node at the same time (a move and a jump run together), the offsets
/// of both add up instead of one overwriting the other.
class PathAction : public TimedAction
{
public:
    using TimedAction::TimedAction;
    void start(Node* target) override;
    void update(float t) override;

protected:
    /// The offset from the start position at progress t; offset(0) is (0, 0).
    virtual Vec2 offset(float t) const = 0;
    Vec2 start_;
    Vec2 applied_;
};

class MoveBy : public PathAction
{
public:
    MoveBy(double duration, Vec2 delta) : PathAction(duration), delta_(delta) {}
    bool appendFlat(FlatActions& store) const override;
    Action* clone() const override;

protected:
    Vec2 offset(float t) const override { return delta_ * t; }
    Vec2 delta_;
};

class MoveTo : public MoveBy
{
public:
    MoveTo(double duration, Vec2 end) : MoveBy(duration, {}), end_(end) {}
    bool appendFlat(FlatActions& store) const override;
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    Vec2 end_;
};

/// Hops along a straight line: `count` arcs of `height` points above the line.
class JumpBy : public PathAction
{
public:
    JumpBy(double duration, Vec2 delta, float height, int count)
        : PathAction(duration), delta_(delta), height_(height), count_(count > 0 ? count : 1)
    {
    }
    Action* clone() const override;

protected:
    Vec2 offset(float t) const override;
    Vec2 delta_;
    float height_;
    int count_;
};

class JumpTo : public JumpBy
{
public:
    JumpTo(double duration, Vec2 end, float height, int count) : JumpBy(duration, {}, height, count), end_(end) {}
    void start(Node* target) override;
    Action* clone() const override;

private:
    Vec2 end_;
};

/// A cubic curve from the start position through two control points to the end, all relative
/// to the start position.
class CurveBy : public PathAction
{
public:
    CurveBy(double duration, Vec2 control1, Vec2 control2, Vec2 end)
        : PathAction(duration), c1_(control1), c2_(control2), end_(end)
    {
    }
    Action* clone() const override;

protected:
    Vec2 offset(float t) const override;
    Vec2 c1_, c2_, end_;
};

/// A cubic curve with the control points and end given in the parent's space.
class CurveTo : public CurveBy
{
public:
    CurveTo(double duration, Vec2 control1, Vec2 control2, Vec2 end)
        : CurveBy(duration, {}, {}, {}), absC1_(control1), absC2_(control2), absEnd_(end)
    {
    }
    void start(Node* target) override;
    Action* clone() const override;

private:
    Vec2 absC1_, absC2_, absEnd_;
};

/// Moves the node's 3D position (x, y and z) straight to a point; the camera moves this way too.
/// A non-finite duration or point is refused (logged): the action then waits its time and moves
/// nothing.
class GlideTo3D : public TimedAction
{
public:
    GlideTo3D(double duration, Vec3 end);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    Vec3 end_;
    Vec3 start_;
    bool refused_ = false;
};

class ScaleTo : public TimedAction
{
public:
    ScaleTo(double duration, float sx, float sy) : TimedAction(duration), endX_(sx), endY_(sy) {}
    bool appendFlat(FlatActions& store) const override;
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

protected:
    float startX_ = 1, startY_ = 1;
    float endX_, endY_;
};

/// Multiplies the scale by (fx, fy) over the duration.
class ScaleBy : public ScaleTo
{
public:
    ScaleBy(double duration, float fx, float fy) : ScaleTo(duration, fx, fy), factorX_(fx), factorY_(fy) {}
    bool appendFlat(FlatActions& store) const override;
    void start(Node* target) override;
    Action* clone() const override;

private:
    float factorX_, factorY_;
};

/// Turns the node in degrees (clockwise) about x, y and z; the 2D forms turn about z only.
/// "To" takes the shorter way round and lands exactly on the given angles.
class RotateTo : public TimedAction
{
public:
    RotateTo(double duration, float degrees) : TimedAction(duration), end_{0, 0, degrees}, only2D_(true) {}
    RotateTo(double duration, Vec3 degrees) : TimedAction(duration), end_(degrees), only2D_(false) {}
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    Vec3 end_;
    Vec3 start_;
    Vec3 delta_;
    bool only2D_;
};

class RotateBy : public TimedAction
{
public:
    RotateBy(double duration, float degrees) : TimedAction(duration), delta_{0, 0, degrees}, only2D_(true) {}
    RotateBy(double duration, Vec3 degrees) : TimedAction(duration), delta_(degrees), only2D_(false) {}
    bool appendFlat(FlatActions& store) const override;
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    Vec3 delta_;
    Vec3 start_;
    bool only2D_;
};

class SkewTo : public TimedAction
{
public:
    SkewTo(double duration, float sx, float sy) : TimedAction(duration), endX_(sx), endY_(sy) {}
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    float startX_ = 0, startY_ = 0;
    float endX_, endY_;
};

/// Opacity from its value at the start to `opacity` (fade in: 255, fade out: 0).
class FadeTo : public TimedAction
{
public:
    FadeTo(double duration, uint8_t opacity) : TimedAction(duration), end_(opacity) {}
    bool appendFlat(FlatActions& store) const override;
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    uint8_t start_ = 255;
    uint8_t end_;
};

class TintTo : public TimedAction
{
public:
    TintTo(double duration, Color3B color) : TimedAction(duration), end_(color) {}
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    Color3B start_;
    Color3B end_;
};

} // namespace eng
