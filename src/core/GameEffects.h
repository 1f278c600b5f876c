#pragma once
// The effects every screen shares: sound effects by name, delayed calls, layout animations played
// once or later, particles and frame animations.

#include "engine/base/Math.h"
#include "engine/scene/FrameAtlas.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng
{
class Node;
class Particles;
namespace ui
{
class Timeline;
}
} // namespace eng

/// The sound file of an effect name: "rainfall/" + name + ".ogg"; empty when that path would be
/// longer than kMaxSoundPath characters.
std::string soundPath(std::string_view name);
inline constexpr size_t kMaxSoundPath = 127;
/// True while the player has sound on (the key "sound" is 0).
bool isSoundOn();
/// Plays an effect at volume 1 when sound is on; its audio id, or -1 when nothing plays.
int playSound(std::string_view name, bool loop = false);

/// Runs fn after `delay` seconds on a helper child of parent, which then leaves; a parent that
/// leaves first takes the call with it.
void runAfterDelay(eng::Node* parent, std::function<void()> fn, float delay);
/// Adds the layout's node to parent at pos, plays its timeline from frame 0 to `frames` once and
/// removes it after frames / 60 + extra seconds. Null without a parent.
eng::Node* playCsbEffect(eng::Node* parent, std::string_view layout, eng::Vec2 pos, int frames, float extra);
/// Runs the layout's timeline on node (its children animate; nothing is added) over from..to.
eng::ui::Timeline* playNodeTimeline(eng::Node* node, std::string_view layout, int from, int to, bool loop);
/// After (start - now) / 60 seconds loops frames start..end of timeline; nothing without either.
void playTimelineDelayed(eng::Node* node, eng::ui::Timeline* timeline, int start, int end, int now);
/// A particle system from a file, placed and scaled, removing itself when finished, added to parent.
eng::Particles* addParticle(eng::Node* parent, std::string_view plist, eng::Vec2 anchor, eng::Vec2 pos, float scale);
/// Frames prefix + k + ".png" for k = (i mod count) + 1, i = first .. first + count - 1, `delay`
/// seconds each, one loop; stored in the FrameAtlas under name and returned.
eng::FrameSequence makeAnimation(std::string_view prefix, int count, float delay, std::string_view name, int first);
void stopNodeActions(eng::Node* node);
