#pragma once
// The one JVM of a test process (a JVM cannot be created twice in a process), started on first use
// with the Java stand-ins on its class path and -Xcheck:jni. Everything the JVM prints passes
// through a hook, so a fixture can fail a test on any JNI misuse the checker reports.

#include <jni.h>

#include <string>

namespace testing_jvm
{

/// Starts the JVM on the calling thread (the test's main thread) the first time; aborts the test
/// binary with a message when it cannot start.
JavaVM* vm();
/// The main thread's environment.
JNIEnv* env();
/// What the JVM printed since the last call.
std::string takeOutput();

/// Static calls into a stand-in class; each fails the current test on a Java exception.
void callVoid(const char* cls, const char* name, const char* sig, ...);
int callInt(const char* cls, const char* name, const char* sig, ...);
/// A static String-returning method, as UTF-16.
std::u16string callString(const char* cls, const char* name, const char* sig, ...);

} // namespace testing_jvm
