#pragma once
// The native methods of the app's Java class org.gamehost.cpp.Game, exported under their JNI
// names. Each checks its argument and hands the work to the main thread (NativeHandlers.h); they
// may be called on any Java thread.
//
// Linked from a static library, nothing references them: the app's shared library must keep them
// (link platform_jni whole, or -Wl,--undefined=<name>).

#include <jni.h>

extern "C"
{
    JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_sendVideoWatched(JNIEnv* env, jclass cls);
    JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_sendVideoStatus(JNIEnv* env, jclass cls, jint status);
    JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_notifyItemBought(JNIEnv* env, jclass cls, jint index);
    JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_notifyShowOurBigAd(JNIEnv* env, jclass cls);
    JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_sendOfferwallStatus(JNIEnv* env, jclass cls, jint status);
    /// A key of the device went down (down true) or up; the code is handed on unchanged.
    JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_sendKeyEvent(JNIEnv* env, jclass cls, jint code, jboolean down);
    /// The app's drawing context was created again after it was lost.
    JNIEXPORT void JNICALL Java_org_gamehost_cpp_Game_sendRendererRecreated(JNIEnv* env, jclass cls);
}
