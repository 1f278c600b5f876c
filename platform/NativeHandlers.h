#pragma once
// What the Java side's reports do. The JNI entry points (NativeEntryPoints.h) and the desktop
// host's commands call the report functions below; each checks its argument and hands the work
// to the main thread, where the handler the game installed at start-up runs. The platform layer
// itself knows nothing of the game's stores and flags.

#include <functional>

namespace platform
{

/// The game's side of the reports; every handler runs on the main thread.
struct NativeHandlers
{
    /// A rewarded video was watched to the end.
    std::function<void()> onVideoWatched;
    /// The Java side's video readiness (1: a video is ready).
    std::function<void(int status)> onVideoStatus;
    /// A purchase completed: product index n in kFirstItemIndex..kLastItemIndex (message code n + 50).
    std::function<void(int index)> onItemBought;
    /// The Java side offers a house ad at the next chance.
    std::function<void()> onShowOurBigAd;
    /// A key went down (down true) or up; the code is the platform's, passed on unchanged.
    std::function<void(int code, bool down)> onKeyEvent;
    /// The drawing context was created again after a loss: effects rebuild their programs.
    std::function<void()> onRendererRecreated;
};

using MainThreadTask = std::function<void()>;
/// Hands a task to the main thread (the app plugs in eng::Stage::runOnMainThread); thread-safe.
using MainThreadPoster = std::function<void(MainThreadTask)>;

/// Purchase indices the Java side may report: message codes 51..149 less 50.
inline constexpr int kFirstItemIndex = 1;
inline constexpr int kLastItemIndex = 99;
/// Key codes the platform may report.
inline constexpr int kFirstKeyCode = 0;
inline constexpr int kLastKeyCode = 0xFFFF;

/// Installs the game's handlers (start-up, main thread). Reports already posted use the handlers
/// present when they run.
void setNativeHandlers(NativeHandlers handlers);
/// Installs the poster; any thread. Reports made before a poster exists are kept and handed to
/// it here, so a purchase reported during start-up is not lost. An empty poster holds reports again.
void setMainThreadPoster(MainThreadPoster poster);

// The reports, callable from any thread with or without a JVM. Each posts at most one task.
void sendVideoWatched();
void sendVideoStatus(int status);
/// False (logged, nothing posted) when the index is outside kFirstItemIndex..kLastItemIndex.
bool notifyItemBought(int index);
void notifyShowOurBigAd();
/// False (logged, nothing posted) when the code is outside kFirstKeyCode..kLastKeyCode.
bool sendKeyEvent(int code, bool down);
void sendRendererRecreated();
/// The Java side's offerwall report: the game has no offerwall, so it is logged and changes nothing.
void sendOfferwallStatus(int status);

} // namespace platform
