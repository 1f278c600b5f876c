#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty; and the 3D turn of a node.

#include "engine/base/Math.h"

namespace eng
{

struct Transform
{
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform identity() { return {}; }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// this ∘ o: applies o first, then this.
    constexpr Transform operator*(const Transform& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Transform inverse() const
    {
        const float det = a * d - b * c;
        if (det == 0)
            return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    /// The axis-aligned box around the transformed rectangle.
    Rect applyRect(const Rect& r) const;
};

/// A 3×3 matrix, m[row][column], applied to column vectors.
struct Matrix3
{
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    Matrix3 operator*(const Matrix3& o) const;
    Vec3 apply(Vec3 v) const;
};

/// The turn of a node's rotation in degrees about x, y and z. Each angle is clockwise as seen from
/// the positive end of its axis looking at the origin (for z that is the viewer's view, the 2D
/// rotation). The node turns about x first, then about y, then about z: R = Rz · Ry · Rx. Whole
/// quarter turns are exact (cos 90° is 0, not 4e−8), so a node turned 90° about x is exactly flat.
/// Every 3D use (the 2D view of a node, a model's front face) takes this one order.
Matrix3 rotationMatrix(Vec3 degrees);

} // namespace eng
