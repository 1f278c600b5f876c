#pragma once
// A particle system node. Headless, the particle file (".plist") is not read: the node keeps
// the emission's timing, which is what the game relies on: it emits for its duration, then
// stops, and with auto-remove it leaves its parent in that frame. It runs on the frame clock
// while it is on the running scene.
//
// Only timing is read (the game names durations, never emitter settings): a particle file
// "a/b.plist" has its duration in our own JSON "particles/a/b.json" under the resource folder,
// { "duration": 1.5 } in seconds (negative: forever), read once per file. A missing file keeps
// kDefaultDuration; setDuration (and a layout's "duration") sets it over the file's.

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace eng
{

class Particles : public Node
{
public:
    static constexpr float kDefaultDuration = 1.0f;
    /// A duration that never ends.
    static constexpr float kForever = -1.0f;

    /// A missing particle file is logged once; the system still runs.
    static Particles* create(std::string_view file);
    using Node::init;
    bool init(std::string_view file);

    const char* typeName() const override { return "Particles"; }
    std::string describe() const override;
    /// Its file is not parsed: a translucent stand-in box at the anchor point (paintStandInBox).
    void paint(PictureSurface& surface) const override;
    void onEnter() override;
    void update(float dt) override;

    const std::string& file() const { return file_; }
    /// Seconds of emission; kForever (any negative value) emits until stopped.
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds < 0 ? kForever : seconds; }
    bool autoRemoveOnFinish() const { return autoRemove_; }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

    /// Starts emitting again from the beginning.
    void resetSystem();
    /// Stops emitting; the system is finished (and leaves its parent in the next frame when
    /// auto-remove is on).
    void stopSystem();
    /// Emitting: started and neither stopped nor past its duration.
    bool isSystemActive() const { return active_; }
    /// Seconds since the last start.
    float elapsed() const { return elapsed_; }
    /// Forgets the timing files read (tests).
    static void clearTimingCache();

private:
    void finish();

    std::string file_;
    float duration_ = kDefaultDuration;
    float elapsed_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
    bool removePending_ = false;
};

} // namespace eng
