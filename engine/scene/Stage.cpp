/*
 * Keeps a stack of scenes whose top one runs, and drives everything that happens in a frame from
 * step. Replacing and popping are only noted when asked for and carried out near the end of a
 * step, while running a first scene and pushing take effect at once. Layout passes, work posted
 * from other threads and deferred work each have their own flag or queue, which step empties at a
 * fixed point. While paused, a step still runs the posted work and drains the release pool, but
 * nothing else advances.
 */
#include "engine/scene/Stage.h"

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace eng
{

Stage& Stage::instance()
{
    // Never destroyed: nodes that outlive main() still reach the stage from their destructors.
    static Stage* stage = new Stage();
    return *stage;
}

Scene* Stage::runningScene() const
{
    return stack_.empty() ? nullptr : stack_.back().get();
}

// Touches in progress belong to the scene before, so they are cancelled first. The running check
// keeps onEnter from being called twice.
void Stage::enterScene(Scene* scene)
{
    touches_.cancelAll();
    if (!scene->isRunning())
        scene->onEnter();
}

// A covered scene already had its onExit when it was pushed over, so here it may get only the
// cleanup.
void Stage::exitScene(Scene* scene)
{
    touches_.cancelAll();
    if (scene->isRunning())
        scene->onExit();
    scene->cleanup();
}

void Stage::runScene(Scene* scene)
{
    if (!scene)
        return;
    if (stack_.empty())
    {
        stack_.push_back(Ptr<Scene>(scene));
        enterScene(scene);
        return;
    }
    // Holds the old scene until it has exited, since its place in the stack is overwritten first.
    Ptr<Scene> old = stack_.back();
    stack_.back() = Ptr<Scene>(scene);
    exitScene(old);
    enterScene(scene);
}

void Stage::replaceScene(Scene* scene, float fadeSeconds)
{
    if (!scene)
        return;
    if (stack_.empty())
    {
        runScene(scene);
        return;
    }
    // A second call before the change happens takes the first one's place and starts the fade
    // again.
    incoming_ = Ptr<Scene>(scene);
    fadeLeft_ = fadeSeconds;
    pendingChange_ = Change::Replace;
    touches_.setBlocked(true);
}

void Stage::pushScene(Scene* scene)
{
    if (!scene)
        return;
    if (Scene* covered = runningScene())
    {
        touches_.cancelAll();
        covered->onExit(); // frozen: not running, so its actions and schedules wait
    }
    stack_.push_back(Ptr<Scene>(scene));
    enterScene(scene);
}

void Stage::popScene()
{
    // The bottom scene can't be popped, so the stack keeps a scene to return to.
    if (stack_.size() < 2)
    {
        ENG_LOGW("popScene with no covered scene ignored");
        return;
    }
    pendingChange_ = Change::Pop;
}

void Stage::pause()
{
    paused_ = true;
}
void Stage::resume()
{
    paused_ = false;
}

void Stage::setDesignSize(Size size)
{
    designSize_ = size;
    for (auto& scene : stack_)
        scene->setContentSize(size);
}

// With a design of 1080x720 on a 2160x1440 screen, pixel (540, 360) becomes (270, 540). A screen
// side of zero gives scale 1 rather than a division by zero.
Vec2 Stage::screenToWorld(Vec2 pixel) const
{
    const float sx = screenSize_.width > 0 ? designSize_.width / screenSize_.width : 1;
    const float sy = screenSize_.height > 0 ? designSize_.height / screenSize_.height : 1;
    return {pixel.x * sx, designSize_.height - pixel.y * sy};
}

Vec2 Stage::worldToScreen(Vec2 point) const
{
    const float sx = designSize_.width > 0 ? screenSize_.width / designSize_.width : 1;
    const float sy = designSize_.height > 0 ? screenSize_.height / designSize_.height : 1;
    return {point.x * sx, (designSize_.height - point.y) * sy};
}

void Stage::runLayoutPass(bool settle)
{
    // A pass that asks for layout again while it runs is turned away here, which prevents endless
    // recursion.
    if (!layoutPass_ || inLayoutPass_)
        return;
    inLayoutPass_ = true;
    layoutPass_(settle);
    // What the pass itself moved needs no second pass.
    layoutDirty_ = false;
    // An unsettled pass leaves this set, so settleLayout runs once more even if nothing has
    // changed since.
    layoutUnsettled_ = !settle;
    inLayoutPass_ = false;
}

void Stage::runOnMainThread(std::function<void()> fn)
{
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(fn));
}

void Stage::drainMainThreadQueue()
{
    // The batch is run outside the lock, so a function may post more work without deadlock; that
    // work waits for the next step.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queueMutex_);
        batch.swap(queue_);
    }
    for (auto& fn : batch)
        fn();
}

void Stage::runAfterNextFrame(std::function<void()> fn)
{
    deferred_.push_back({logicFrames_, std::move(fn)});
}

void Stage::runDeferredWork()
{
    // Work queued during logic frame n (0: the launch) waits for logic frame n + 2; what it
    // queues in turn waits its own two frames.
    size_t due = 0;
    // Entries stand in the order queued, so their frame numbers never fall and the scan can stop
    // at the first one not due. Work queued in logic frame 5 runs in frame 7.
    while (due < deferred_.size() && deferred_[due].queuedAt + 2 <= logicFrames_)
        ++due;
    if (due == 0)
        return;
    // Moved out before running, because the work may add to deferred_ and invalidate iterators
    // into it.
    std::vector<DeferredWork> batch(std::make_move_iterator(deferred_.begin()),
                                    std::make_move_iterator(deferred_.begin() + std::ptrdiff_t(due)));
    deferred_.erase(deferred_.begin(), deferred_.begin() + std::ptrdiff_t(due));
    for (DeferredWork& work : batch)
        work.fn();
}

void Stage::step(float dt)
{
    ++frames_;
    drainMainThreadQueue();
    if (!paused_)
    {
        ++logicFrames_;
        if (!deferred_.empty())
            runDeferredWork();
        // A scene that runs the whole frame has been on the screen by its end.
        Scene* const shown = runningScene();
        totalTime_ += dt;
        Clock::advance(dt);
        Audio::instance().advance(dt);
        settleLayout();
        touches_.flush();
        keys_.flush();
        scheduler_.tick(dt);
        actions_.tick(dt);
        // The running scene's systems (its physics world) see where this frame's actions put
        // the nodes; a scene pushed over another leaves the covered one's systems still.
        if (Scene* running = runningScene())
        {
            // Keeps the scene alive should its own systems take it off the stack.
            Ptr<Scene> keep(running);
            running->stepSystems(dt);
        }

        if (pendingChange_ == Change::Replace && incoming_)
        {
            fadeLeft_ -= dt;
            // The small tolerance absorbs rounding: a fade of 0.5 at steps of 0.1 ends on the
            // fifth step, even if a tiny remainder is left.
            if (fadeLeft_ <= 1e-6f)
            {
                Ptr<Scene> next = incoming_;
                incoming_.reset();
                // The request is cleared before the scenes' callbacks run, so a change they ask
                // for is kept for a later step.
                pendingChange_ = Change::None;
                touches_.setBlocked(false);
                runScene(next);
            }
        }
        else if (pendingChange_ == Change::Pop)
        {
            pendingChange_ = Change::None;
            Ptr<Scene> top = stack_.back();
            stack_.pop_back();
            exitScene(top);
            enterScene(stack_.back());
        }
        // A scene that came in or left during this step doesn't count as shown.
        if (shown && shown == runningScene())
            shown->markShown();
    }
    ReleasePool::instance().drain();
}

void Stage::reset()
{
    incoming_.reset();
    pendingChange_ = Change::None;
    // Each scene leaves the stack before its exit callbacks run, from the top down, and the
    // services are cleared only afterwards, so those callbacks can still use them.
    while (!stack_.empty())
    {
        Ptr<Scene> top = stack_.back();
        stack_.pop_back();
        exitScene(top);
    }
    touches_.clear();
    keys_.clear();
    scheduler_.clear();
    actions_.clear();
    Notifications::instance().clear();
    Audio::instance().reset();
    {
        std::lock_guard lock(queueMutex_);
        queue_.clear();
    }
    deferred_.clear();
    // Objects released by the pool may release more into it.
    for (int i = 0; i < 8 && ReleasePool::instance().size() > 0; ++i)
        ReleasePool::instance().drain();
    layoutDirty_ = false;
    layoutUnsettled_ = false;
    frames_ = 0;
    logicFrames_ = 0;
    totalTime_ = 0;
    paused_ = false;
}

} // namespace eng
