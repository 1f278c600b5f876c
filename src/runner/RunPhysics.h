#pragma once
// The runner's physics vocabulary: node tags read by the contact dispatch, category bits, the
// shared material and the helper that gives a layout node its body.

#include "engine/physics/Body.h"

#include <cstdint>

namespace run_tags
{
inline constexpr int kMonkey = 1;
inline constexpr int kBanana = 2;
inline constexpr int kMushroom = 3;
inline constexpr int kBarrel = 4;
inline constexpr int kBananaRow = 5;
inline constexpr int kBox = 6;
inline constexpr int kPlank = 7;
inline constexpr int kGround = 8;
inline constexpr int kSkyGround = 9;
inline constexpr int kShield = 10;
inline constexpr int kPendulum = 11;
inline constexpr int kRollingStone = 12;
inline constexpr int kTreeStump = 13;
inline constexpr int kTrigger = 14;
inline constexpr int kWater = 15;
inline constexpr int kTurtle = 16;
inline constexpr int kWaterColumn = 17;
inline constexpr int kMagnet = 18;
inline constexpr int kFish = 19;
inline constexpr int kMagnetField = 20;
inline constexpr int kWoman = 21;
inline constexpr int kStaticStone = 22;
inline constexpr int kSnake = 23;
inline constexpr int kSlippy = 24;
inline constexpr int kBirdRide = 25;
inline constexpr int kDino = 26;
inline constexpr int kLastPlank = 27;
} // namespace run_tags

namespace run_bits
{
inline constexpr uint32_t kMonkey = 1;
inline constexpr uint32_t kGround = 2;
inline constexpr uint32_t kProp = 4;
inline constexpr uint32_t kTrigger = 8;
inline constexpr uint32_t kEnemy = 16;
inline constexpr uint32_t kWater = 32;
inline constexpr uint32_t kTurtle = 64;
inline constexpr uint32_t kMagnetField = 128;
} // namespace run_bits

namespace eng
{
class Node;
}

/// Density 0.1, restitution 0.5, friction 0.5: every runner body but the monkey and the walkers.
inline constexpr eng::BodyMaterial kRunMaterial{0.1f, 0.5f, 0.5f};
/// The walking enemies' material.
inline constexpr eng::BodyMaterial kWalkerMaterial{1.0f, 0.0f, 0.0f};

struct RunBodySpec
{
    eng::BodyKind kind = eng::BodyKind::Static;
    uint32_t category = 0;
    uint32_t report = 0;
    uint32_t collide = 0;
    bool rotates = false;
    eng::BodyMaterial material = kRunMaterial;
};

/// A box body on the node; null (logged with what) when a side is 0 or less.
eng::Body* giveRunBox(eng::Node* node, eng::Size size, eng::Vec2 offset, const RunBodySpec& spec, const char* what);
/// A circle body on the node; null (logged) when the radius is 0 or less.
eng::Body* giveRunCircle(eng::Node* node, float radius, eng::Vec2 offset, const RunBodySpec& spec, const char* what);
