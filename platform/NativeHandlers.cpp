#include "platform/NativeHandlers.h"

#include "engine/base/Log.h"

#include <mutex>
#include <utility>
#include <vector>

namespace platform
{
namespace
{

// Reports arrive on the Java side's threads while the main thread may be installing the poster
// or the handlers, so both are guarded. Neither the poster nor a handler is called under the
// lock: a poster that runs its task at once must not deadlock.
struct Dispatch
{
    std::mutex mutex;
    NativeHandlers handlers;
    MainThreadPoster poster;
    std::vector<MainThreadTask> held;
};

Dispatch& dispatch()
{
    static Dispatch d;
    return d;
}

void post(MainThreadTask task)
{
    Dispatch& d = dispatch();
    MainThreadPoster poster;
    {
        std::lock_guard lock(d.mutex);
        if (!d.poster)
        {
            d.held.push_back(std::move(task));
            return;
        }
        poster = d.poster;
    }
    poster(std::move(task));
}

// Runs on the main thread: reads the handler installed at that moment.
template <typename Handler, typename... Args>
void runHandler(Handler NativeHandlers::*member, const char* what, Args... args)
{
    Dispatch& d = dispatch();
    Handler handler;
    {
        std::lock_guard lock(d.mutex);
        handler = d.handlers.*member;
    }
    if (!handler)
    {
        ENG_LOGW("native report %s: no handler installed; dropped", what);
        return;
    }
    handler(args...);
}

} // namespace

void setNativeHandlers(NativeHandlers handlers)
{
    Dispatch& d = dispatch();
    std::lock_guard lock(d.mutex);
    d.handlers = std::move(handlers);
}

void setMainThreadPoster(MainThreadPoster poster)
{
    Dispatch& d = dispatch();
    std::vector<MainThreadTask> held;
    {
        std::lock_guard lock(d.mutex);
        d.poster = poster;
        if (poster)
            held.swap(d.held);
    }
    for (auto& task : held)
        poster(std::move(task));
}

void sendVideoWatched()
{
    post([] { runHandler(&NativeHandlers::onVideoWatched, "sendVideoWatched"); });
}

void sendVideoStatus(int status)
{
    post([status] { runHandler(&NativeHandlers::onVideoStatus, "sendVideoStatus", status); });
}

bool notifyItemBought(int index)
{
    if (index < kFirstItemIndex || index > kLastItemIndex)
    {
        ENG_LOGW("notifyItemBought: product index %d outside %d..%d; dropped", index, kFirstItemIndex, kLastItemIndex);
        return false;
    }
    post([index] { runHandler(&NativeHandlers::onItemBought, "notifyItemBought", index); });
    return true;
}

void notifyShowOurBigAd()
{
    post([] { runHandler(&NativeHandlers::onShowOurBigAd, "notifyShowOurBigAd"); });
}

bool sendKeyEvent(int code, bool down)
{
    if (code < kFirstKeyCode || code > kLastKeyCode)
    {
        ENG_LOGW("sendKeyEvent: key code %d outside %d..%d; dropped", code, kFirstKeyCode, kLastKeyCode);
        return false;
    }
    post([code, down] { runHandler(&NativeHandlers::onKeyEvent, "sendKeyEvent", code, down); });
    return true;
}

void sendRendererRecreated()
{
    post([] { runHandler(&NativeHandlers::onRendererRecreated, "sendRendererRecreated"); });
}

void sendOfferwallStatus(int status)
{
    ENG_LOGD("sendOfferwallStatus(%d): ignored", status);
}

} // namespace platform
