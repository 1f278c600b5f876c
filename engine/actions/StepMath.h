#pragma once
// The arithmetic of the timed action kinds, shared by the action objects and the runner's flat
// steps so that both put a node in exactly the same state.

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng::step_math
{

inline float lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

/// The byte nearest to v, halves away from zero (as lround), held to 0..255; NaN gives 0. Without
/// the library call: a fade rounds one every frame.
inline uint8_t roundToByte(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 255.0f)
        return 255;
    const int whole = static_cast<int>(v);
    // v minus its whole part is exact below 2^23, so a half is seen as a half.
    return static_cast<uint8_t>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

inline uint8_t lerpByte(uint8_t a, uint8_t b, float t)
{
    return roundToByte(lerp(a, b, t));
}

/// Moves the node to `offset` from where the path started. Exact when this path alone moves the
/// node; when something else moved it meanwhile (a move and a jump together), that change is
/// kept and both offsets add up.
inline void followPath(Node& node, Vec2& start, Vec2& applied, Vec2 offset)
{
    const Vec2 now = node.position();
    if (!(now == start + applied))
        start = now - applied;
    node.setPosition(start + offset);
    applied = offset;
}

/// The scale from `from` toward `to` at progress t; exactly `to` at 1.
inline void scaleToward(Node& node, Vec2 from, Vec2 to, float t)
{
    if (t == 1.0f)
        node.setScale(to.x, to.y);
    else
        node.setScale(lerp(from.x, to.x, t), lerp(from.y, to.y, t));
}

} // namespace eng::step_math
