/*
 * Receives the Java side's calls and passes each to the platform function of the same name,
 * converting JNI types to plain C++ ones. The calls go through guarded, which turns a C++
 * exception into an error line. Neither the JNIEnv nor the class argument is used, so nothing tied
 * to the calling Java thread is passed on.
 */
#include "platform/NativeEntryPoints.h"

#include "engine/base/Log.h"
#include "platform/NativeHandlers.h"

#include <exception>

namespace
{

// No C++ exception may unwind into the JVM's frames.
template <typename Fn> void guarded(const char* what, Fn&& fn) noexcept
{
    // Covers more than the posting: if the poster runs its task at once, the handler runs inside
    // this call too, and its exceptions end here.
    try
    {
        fn();
    }
    catch (const std::exception& e)
    {
        ENG_LOGE("%s: %s; report dropped", what, e.what());
    }
    catch (...)
    {
        ENG_LOGE("%s: unknown failure; report dropped", what);
    }
}

} // namespace

// C linkage keeps the names unmangled, so the JVM can find them by their package, class and
// method.
extern "C"
{

    JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_sendVideoWatched(JNIEnv*, jclass)
    {
        guarded("sendVideoWatched", [] { platform::sendVideoWatched(); });
    }

    JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_sendVideoStatus(JNIEnv*, jclass, jint status)
    {
        guarded("sendVideoStatus", [status] { platform::sendVideoStatus(int(status)); });
    }

    JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_notifyItemBought(JNIEnv*, jclass, jint index)
    {
        // The bool result is not returned to Java: index 100, past the last valid 99, shows up
        // only as a logged warning.
        guarded("notifyItemBought", [index] { platform::notifyItemBought(int(index)); });
    }

    JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_notifyShowOurBigAd(JNIEnv*, jclass)
    {
        guarded("notifyShowOurBigAd", [] { platform::notifyShowOurBigAd(); });
    }

    JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_sendOfferwallStatus(JNIEnv*, jclass, jint status)
    {
        guarded("sendOfferwallStatus", [status] { platform::sendOfferwallStatus(int(status)); });
    }

    JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_sendKeyEvent(JNIEnv*, jclass, jint code, jboolean down)
    {
        // jboolean is an unsigned byte, so any nonzero value counts as down.
        guarded("sendKeyEvent", [code, down] { platform::sendKeyEvent(int(code), down != JNI_FALSE); });
    }

    JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_sendRendererRecreated(JNIEnv*, jclass)
    {
        guarded("sendRendererRecreated", [] { platform::sendRendererRecreated(); });
    }

} // extern "C"
