/*
 * Small value types that are copied freely and own nothing, with arithmetic done component by
 * component. Rect is built from a Vec2 origin and a Size, and works out its far edges and middle
 * on each call, so there is no stored edge to keep in step. Vec2 measures angles in radians;
 * degToRad and radToDeg convert at the borders.
 */
#pragma once
// Plain value types of the 2D layer: points, sizes, rectangles, colours.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng
{

struct Vec2
{
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares exactly, without a tolerance: values reached by different sums may differ in the
    // last bit, and NaN is unequal even to itself. followPath() uses this to notice that something
    // else moved a node.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    /// Angle of the vector in radians, from the +x axis.
    float angle() const { return std::atan2(y, x); }
    Vec2 rotated(float radians) const
    {
        const float c = std::cos(radians), s = std::sin(radians);
        // (1, 0) turned by kPi / 2 gives about (0, 1), from +x toward +y.
        return {x * c - y * s, x * s + y * c};
    }
};

struct Vec3
{
    float x = 0, y = 0, z = 0;
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
};

struct Size
{
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
};

// Width and height are expected to be zero or more; with a negative width maxX() lies below minX()
// and contains() finds no point.
struct Rect
{
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;
    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    // All four edges belong to the rectangle, so a point on the border of two neighbours is in
    // both.
    constexpr bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    constexpr bool intersects(const Rect& o) const
    {
        // Apart only when one ends strictly before the other begins: x ranges 0..10 and 10..15
        // still meet at 10.
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
};

struct Color3B
{
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    /// The standard grey used for disabled looks.
    static constexpr Color3B grey() { return {166, 166, 166}; }
};

struct Color4B
{
    // Opaque white unless set; fields left out of a braced list stay at 255.
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

constexpr float kPi = 3.14159265358979323846f;
constexpr float degToRad(float d)
{
    return d * kPi / 180.0f;
}
constexpr float radToDeg(float r)
{
    return r * 180.0f / kPi;
}

} // namespace eng
