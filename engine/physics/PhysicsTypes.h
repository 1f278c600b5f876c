#pragma once
// Units, materials and contact types of the physics world. Lengths, positions and speeds are in
// design points (points/s, points/s²), angles in degrees clockwise as on nodes; densities and
// masses pass through to the simulation unchanged.

#include "engine/base/Math.h"

#include <cstdint>
#include <functional>

namespace eng
{

class Body;

/// Points per simulation metre. The simulation behaves best for moving bodies of about 0.1 to
/// 10 m. At 150 the runner's monkey (radius 50) is 0.67 m across, its enemies about 1 m, the
/// jackpot's ball (a radius of some 20 points) about 0.13 m and its pegs a few centimetres
/// (static, where small sizes are harmless); the longest moving platform, the 1,635-point sky
/// ground, is 10.9 m. Speeds stay far below the simulation's cap of 2 m per step (18,000
/// points/s): the runner's 990 points/s jump is 6.6 m/s, its mushroom bounce 11.2 m/s. The
/// linear slop (0.005 m) is 0.75 points, below what a picture shows.
inline constexpr float kPointsPerMetre = 150.0f;

/// What a shape is made of. Density in mass per square metre of the simulation.
struct BodyMaterial
{
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

enum class BodyKind
{
    Static,
    Dynamic,
};

/// What a contact callback gets. `normal` is a unit vector from the first body to the second,
/// `point` a contact point in world (scene) points.
struct ContactInfo
{
    Body* first = nullptr;
    Body* second = nullptr;
    int firstTag = 0; // tags of the nodes carrying the bodies
    int secondTag = 0;
    Vec2 normal;
    Vec2 point;
};

/// Callbacks of the contacts of a world, attached to a node. `began` answers whether the two
/// bodies collide (true) or pass through each other for the whole contact (false); a missing
/// `began` answers true.
struct ContactWatcher
{
    std::function<bool(const ContactInfo&)> began;
    std::function<void(const ContactInfo&)> ended;
};

inline constexpr uint32_t kAllBits = 0xFFFFFFFFu;

} // namespace eng
