/*
 * Wraps the engine's audio, actions, layouts and particles in short calls for the screens. Delayed
 * work and cleanup run as actions on a node, so they end with that node and need no separate
 * bookkeeping. The functions that take a node accept null: they do nothing, and those that return
 * an object then return null.
 */
#include "src/core/GameEffects.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Particles.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"

#include <algorithm>

std::string soundPath(std::string_view name)
{
    std::string path = "rainfall/" + std::string(name) + ".ogg";
    // The folder and extension take 13 characters, which leaves 114 for the name.
    if (path.size() > kMaxSoundPath)
    {
        // A cut path would name another file; better to play nothing.
        ENG_LOGW("playSound: the path of '%.*s' is longer than %zu characters; not played", int(name.size()),
                 name.data(), kMaxSoundPath);
        return {};
    }
    return path;
}

bool isSoundOn()
{
    // The setting is inverted: 0 is on, and a key never stored also reads as on.
    return eng::KeyValueStore::shared().getInt("sound", 0) == 0;
}

int playSound(std::string_view name, bool loop)
{
    if (!isSoundOn())
        return eng::Audio::kNoSound;
    const std::string path = soundPath(name);
    if (path.empty())
        return eng::Audio::kNoSound;
    return eng::Audio::instance().playEffect(path, loop, 1.0f);
}

void runAfterDelay(eng::Node* parent, std::function<void()> fn, float delay)
{
    if (!parent)
    {
        ENG_LOGW("runAfterDelay: no parent; the call is dropped");
        return;
    }
    eng::Node* helper = eng::Node::create();
    parent->addChild(helper);
    // The helper removes itself only after the call, and as a separate node its sequence is
    // untouched when the parent's own actions are stopped.
    helper->runAction(eng::seq(eng::delay(delay), eng::callFunc(std::move(fn)), eng::removeSelf()));
}

eng::Node* playCsbEffect(eng::Node* parent, std::string_view layout, eng::Vec2 pos, int frames, float extra)
{
    if (!parent)
    {
        ENG_LOGW("playCsbEffect: no parent for '%.*s'", int(layout.size()), layout.data());
        return nullptr;
    }
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(layout);
    root->setPosition(pos);
    parent->addChild(root);
    root->runTimeline()->play(0, frames, false);
    // Frames count at 60 per second: 90 frames and an extra of 0.5 keep the node for 2 seconds. A
    // negative extra would cut the animation short.
    root->runAction(eng::seq(eng::delay(float(frames) / 60.0f + extra), eng::removeSelf()));
    return root;
}

eng::ui::Timeline* playNodeTimeline(eng::Node* node, std::string_view layout, int from, int to, bool loop)
{
    if (!node)
    {
        ENG_LOGW("playNodeTimeline: no node for '%.*s'", int(layout.size()), layout.data());
        return nullptr;
    }
    eng::ui::Timeline* timeline = eng::ui::LayoutLoader::loadTimeline(layout);
    node->runAction(timeline);
    timeline->play(from, to, loop);
    return timeline;
}

void playTimelineDelayed(eng::Node* node, eng::ui::Timeline* timeline, int start, int end, int now)
{
    if (!node || !timeline)
        return;
    // The captured pointer keeps the timeline alive during the wait, even if the caller lets go of
    // it.
    eng::Ptr<eng::ui::Timeline> held(timeline);
    // With start 150 and now 30 the wait is 2 seconds; a start already passed gives 0 instead of a
    // negative delay.
    const float wait = std::max(0.0f, float(start - now) / 60.0f);
    node->runAction(eng::seq(eng::delay(wait), eng::callFunc([held, start, end] { held->play(start, end, true); })));
}

eng::Particles* addParticle(eng::Node* parent, std::string_view plist, eng::Vec2 anchor, eng::Vec2 pos, float scale)
{
    if (!parent)
    {
        ENG_LOGW("addParticle: no parent for '%.*s'", int(plist.size()), plist.data());
        return nullptr;
    }
    eng::Particles* particles = eng::Particles::create(plist);
    particles->setAnchor(anchor);
    particles->setPosition(pos);
    particles->setScale(scale);
    particles->setAutoRemoveOnFinish(true);
    parent->addChild(particles);
    return particles;
}

eng::FrameSequence makeAnimation(std::string_view prefix, int count, float delay, std::string_view name, int first)
{
    eng::FrameSequence sequence;
    sequence.delay = delay;
    sequence.loops = 1;
    // An empty sequence is still stored and returned. The loop below does not run for it, so the
    // modulo never divides by zero.
    if (count <= 0)
        ENG_LOGW("makeAnimation: '%.*s' with %d frames is empty", int(name.size()), name.data(), count);
    for (int i = first; i < first + count; ++i)
    {
        // Non-negative even for a negative first frame.
        const int number = ((i % count) + count) % count + 1;
        // The numbers wrap within 1..count: with count 5 and first 3 the files are 4, 5, 1, 2, 3,
        // and a first of -1 begins at 5.
        sequence.frames.push_back(std::string(prefix) + std::to_string(number) + ".png");
    }
    eng::FrameAtlas::instance().addSequence(name, sequence);
    return sequence;
}

void stopNodeActions(eng::Node* node)
{
    if (node)
        node->stopAllActions();
}
