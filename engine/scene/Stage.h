#pragma once
// The stage runs one scene at a time and steps the frame: the main-thread queue, the audio clock,
// touches, keys, the scheduler, the actions, the running scene's systems (its physics world),
// scene changes, then the release of the frame's dropped objects.
// The host steps it in real time; tests step it as fast as they like.

#include "engine/actions/ActionRunner.h"
#include "engine/base/Math.h"
#include "engine/input/KeyDispatch.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace eng
{

class Stage
{
public:
    static Stage& instance();

    // --- scenes ----------------------------------------------------------------------------
    /// Runs the first scene, or replaces the running one at once.
    void runScene(Scene* scene);
    /// Replaces the running scene after a fade of the given seconds (0: at the next frame).
    /// Touches are blocked during the fade.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// Covers the running scene with another; the covered scene is frozen until popped.
    void pushScene(Scene* scene);
    void popScene();
    Scene* runningScene() const;
    bool isInTransition() const { return static_cast<bool>(incoming_); }
    /// The scene a fade is bringing in, or null.
    Scene* incomingScene() const { return incoming_.get(); }
    size_t sceneStackDepth() const { return stack_.size(); }

    // --- frame -----------------------------------------------------------------------------
    void step(float dt);
    uint64_t frameCount() const { return frames_; }
    double totalTime() const { return totalTime_; }
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    /// Background: frames run no game logic until resumed.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- view ------------------------------------------------------------------------------
    /// The design resolution; the design rectangle fills the whole screen (exact fit).
    void setDesignSize(Size size);
    Size designSize() const { return designSize_; }
    Size visibleSize() const { return designSize_; }
    Vec2 visibleOrigin() const { return {}; }
    Rect visibleRect() const { return {visibleOrigin(), visibleSize()}; }
    /// The device screen in pixels; with the exact fit the scale can differ in x and y.
    void setScreenSize(Size pixels) { screenSize_ = pixels; }
    Size screenSize() const { return screenSize_; }
    /// Screen pixel (origin top-left, y down) to design point (origin bottom-left, y up).
    Vec2 screenToWorld(Vec2 pixel) const;
    Vec2 worldToScreen(Vec2 point) const;

    // --- services --------------------------------------------------------------------------
    Scheduler& scheduler() { return scheduler_; }
    ActionRunner& actions() { return actions_; }
    TouchDispatch& touches() { return touches_; }
    KeyDispatch& keys() { return keys_; }
    Notifications& notifications() { return Notifications::instance(); }

    // --- auto layout --------------------------------------------------------------------
    /// The pass that places the auto layouts' placeholders (engine/ui/AutoLayout.h installs it).
    /// With settle set, what it has placed keeps its place in later passes.
    using LayoutPass = std::function<void(bool settle)>;
    void setLayoutPass(LayoutPass pass) { layoutPass_ = std::move(pass); }
    bool hasLayoutPass() const { return static_cast<bool>(layoutPass_); }
    /// Something that can move placeholders changed: the pass runs before the next touches,
    /// picture or hit test.
    void markLayoutDirty() { layoutDirty_ = true; }
    bool isLayoutDirty() const { return layoutDirty_; }
    bool isInLayoutPass() const { return inLayoutPass_; }
    /// Runs the pass now when something changed, so code reads where a player will see a node.
    /// Placeholders placed since the last settle may still move while a screen is being built.
    void updateLayout()
    {
        if (layoutDirty_)
            runLayoutPass(false);
    }
    /// As updateLayout, then keeps every placeholder where it stands: run at each frame's start,
    /// a touch and a picture, so what a player saw or touched (and a guide pointed at) stays put.
    void settleLayout()
    {
        if (layoutDirty_ || layoutUnsettled_)
            runLayoutPass(true);
    }

    /// Thread-safe: fn runs on the main thread at the start of the next frame.
    void runOnMainThread(std::function<void()> fn);
    /// Main thread: fn runs at the start of the frame after the next one that runs game logic,
    /// so what a launch or a scene's build does not show on its first frame waits past it. Work
    /// that something may ask for sooner is built on that first ask as well (and fn then finds it
    /// done). Dropped by reset.
    void runAfterNextFrame(std::function<void()> fn);

    /// Ends the running scenes and drops every service's state (tests, shutdown).
    void reset();

private:
    Stage() = default;
    void runLayoutPass(bool settle);
    void enterScene(Scene* scene);
    void exitScene(Scene* scene);
    void drainMainThreadQueue();
    void runDeferredWork();

    std::vector<Ptr<Scene>> stack_;
    Ptr<Scene> incoming_;
    float fadeLeft_ = 0;
    enum class Change
    {
        None,
        Replace,
        Pop,
    } pendingChange_ = Change::None;

    Scheduler scheduler_;
    ActionRunner actions_;
    TouchDispatch touches_;
    KeyDispatch keys_;

    LayoutPass layoutPass_;
    bool layoutDirty_ = false;
    bool layoutUnsettled_ = false;
    bool inLayoutPass_ = false;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
    struct DeferredWork
    {
        uint64_t queuedAt; // logicFrames_ when queued
        std::function<void()> fn;
    };
    std::vector<DeferredWork> deferred_;

    Size designSize_{1080, 720};
    Size screenSize_{1080, 720};
    float frameInterval_ = 1.0f / 60.0f;
    uint64_t frames_ = 0;
    uint64_t logicFrames_ = 0; // frames that ran game logic (not paused)
    double totalTime_ = 0;
    bool paused_ = false;
};

} // namespace eng
