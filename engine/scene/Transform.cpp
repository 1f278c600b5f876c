/*
 * Bounds a rectangle after a 2D transform, and builds, multiplies and applies 3×3 matrices.
 * rotationMatrix gets each angle's cosine and sine from cosSin and joins the three turns with
 * operator*.
 */
#include "engine/scene/Transform.h"

#include <cmath>

namespace eng
{

Rect Transform::applyRect(const Rect& r) const
{
    // All four corners are needed: under rotation or shear, two opposite corners no longer span
    // the box.
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                       apply({r.maxX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p)
    {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace
{

/// Cosine and sine of an angle in degrees; exact for whole multiples of 90°.
void cosSin(float degrees, float& c, float& s)
{
    const float quarters = degrees / 90.0f;
    // NaN and infinity must take the general path, since fmod of infinity is NaN, which has no
    // valid int.
    if (std::isfinite(quarters) && quarters == std::floor(quarters) && std::fabs(quarters) < 1e7f)
    {
        static constexpr float kCos[4] = {1, 0, -1, 0};
        static constexpr float kSin[4] = {0, 1, 0, -1};
        // fmod keeps the sign, so 4 is added before the final wrap: -90° gives -1, then 3, hence
        // cosine 0 and sine -1.
        const int q = int(std::fmod(double(quarters), 4.0) + 4) % 4;
        c = kCos[q];
        s = kSin[q];
        return;
    }
    const float r = degToRad(degrees);
    c = std::cos(r);
    s = std::sin(r);
}

} // namespace

Matrix3 Matrix3::operator*(const Matrix3& o) const
{
    Matrix3 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out.m[r][c] = m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c];
    return out;
}

Vec3 Matrix3::apply(Vec3 v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix3 rotationMatrix(Vec3 degrees)
{
    // Clockwise seen from the positive end of an axis is the negative turn by the right-hand rule.
    float c, s;
    cosSin(degrees.x, c, s);
    const Matrix3 rx{{{1, 0, 0}, {0, c, s}, {0, -s, c}}};
    cosSin(degrees.y, c, s);
    const Matrix3 ry{{{c, 0, -s}, {0, 1, 0}, {s, 0, c}}};
    cosSin(degrees.z, c, s);
    // At 90° about z, c is 0 and s is 1, so (1, 0, 0) turns to (0, -1, 0).
    const Matrix3 rz{{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
    return rz * ry * rx;
}

} // namespace eng
