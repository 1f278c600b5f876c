/*
 * Gives the runner's layouts, nodes and timelines integer entries in the string table, and looks
 * an entry's text up through name(). The node classes pass entries such as kSnake or kWater to
 * name() and attach under the result, while timeline entries go to runTimeline() as plain
 * integers. Apart from kLobbyName the values run from 7200 to 7293 without a gap, counting the
 * twenty level layouts.
 */
#pragma once
// String-table entries of the runner: layout files and the node names under which the runner's
// objects are found (a kind's marker in a level layout is also the name it attaches under).

#include "src/core/StringTable.h"

#include <string>

namespace run_names
{

// Each value is the position of a text in the table, so a value may change only together with the
// table.
inline constexpr int kGameLayout = 7200;
inline constexpr int kWorldHolder = 7201;
inline constexpr int kBackgroundHolder = 7202;
inline constexpr int kMonkeyNode = 7203;
inline constexpr int kMonkey = 7204;
inline constexpr int kTriggerNode = 7205;
inline constexpr int kTrigger = 7206;
inline constexpr int kWaterNode = 7207;
inline constexpr int kWater = 7208;
inline constexpr int kGuide = 7209;
inline constexpr int kCountdownLayout = 7210;
/// Level layouts 1..20 are the entries kLevelLayout1 .. kLevelLayout1 + 19.
inline constexpr int kLevelLayout1 = 7211;
// The level layouts end at 7211 + 19 = 7230, which makes this the next value after them.
inline constexpr int kFinishMarker = 7231;
inline constexpr int kBackgroundLayout = 7232;
inline constexpr int kFrontTiles = 7233;
inline constexpr int kBackTiles = 7234;
// A table entry, not to be mixed up with NodeRunWater::kTile, which is a width of 161.
inline constexpr int kTile = 7235;
inline constexpr int kSizeHolder = 7236;
inline constexpr int kBox = 7237;
inline constexpr int kRollingStone = 7238;
// The same word also exists in run_tags with another value: here 7239 leads to a name, there 13 is
// the node's tag. Both are plain ints, so the compiler does not notice a swap.
inline constexpr int kTreeStump = 7239;
inline constexpr int kTurtle = 7240;
inline constexpr int kMagnet = 7241;
inline constexpr int kFish = 7242;
inline constexpr int kWoman = 7243;
inline constexpr int kStaticStone = 7244;
inline constexpr int kSnake = 7245;
inline constexpr int kBirdRide = 7246;
inline constexpr int kDino = 7247;
inline constexpr int kBarrel = 7248;
inline constexpr int kShield = 7249;
inline constexpr int kBananaRow = 7250;
inline constexpr int kMushroom = 7251;
inline constexpr int kPendulum = 7252;
inline constexpr int kDropBridge = 7253;
inline constexpr int kWaterColumn = 7254;
inline constexpr int kSkyGround = 7255;
inline constexpr int kSlippy = 7256;
inline constexpr int kMushroomTimeline = 7257;
inline constexpr int kRollingStoneTimeline = 7258;
inline constexpr int kFishTimeline = 7259;
inline constexpr int kWomanTimeline = 7260;
inline constexpr int kDinoTimeline = 7261;
inline constexpr int kSnakeTimeline = 7262;
inline constexpr int kMonkeyLayout = 7263;
inline constexpr int kPendulumArm = 7264;
inline constexpr int kPendulumPictureA = 7265;
inline constexpr int kPendulumPictureB = 7266;
inline constexpr int kShieldHolder = 7267;
inline constexpr int kMagnetField = 7268;
inline constexpr int kMagnetTimeline = 7269;
inline constexpr int kBodyPicture = 7270;
inline constexpr int kSplashLayout = 7271;
inline constexpr int kBananaLayout = 7272;
inline constexpr int kReviveLayout = 7273;
inline constexpr int kResultLayout = 7274;
inline constexpr int kHudLayout = 7275;
inline constexpr int kGuideTapLayout = 7276;
inline constexpr int kGuideSwipeLayout = 7277;
inline constexpr int kGuideHoldLayout = 7278;
inline constexpr int kGuideMark = 7279;
inline constexpr int kGroundName = 7280;
/// The node name the main scene adds the monkey-run lobby under.
inline constexpr int kLobbyName = 3419;
inline constexpr int kLobbyLayout = 7281;
inline constexpr int kLobbyLevelTimeline = 7282;
inline constexpr int kLobbyChestTimeline = 7283;
inline constexpr int kLobbyLastChestTimeline = 7284;
inline constexpr int kShopLayout = 7285;
inline constexpr int kHelpLayout = 7286;
inline constexpr int kBananaCounterLayout = 7287;
inline constexpr int kBananaCounterButton = 7288;
inline constexpr int kBananaIconLayout = 7289;
inline constexpr int kBananaHolder = 7290;
inline constexpr int kCoinHolder = 7291;
inline constexpr int kMonkeyRunIconLayout = 7292;
inline constexpr int kMonkeyRunStartLayout = 7293;

// Takes one of the entries above and returns a string that the caller owns.
inline std::string name(int entry)
{
    return getTableString(entry);
}

} // namespace run_names
