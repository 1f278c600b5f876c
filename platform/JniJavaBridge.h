#pragma once
// JavaBridge over JNI: calls the static methods of the app's bridge class. Every failure (class
// or method missing, a Java exception thrown inside a call) is cleared and logged, and the call
// reads as "not sent" (-1 for a value); the game never sees a Java exception.

#include "platform/JavaBridge.h"

#include <jni.h>

namespace platform
{

class JniJavaBridge final : public JavaBridge
{
public:
    static constexpr const char* kClassName = "org/gamehost/cpp/CJni";

    /// Finds the class and its four methods once, on the calling thread, which must see the app's
    /// classes (on Android: JNI_OnLoad or a Java thread; a thread attached later sees only the
    /// system classes). What is missing is logged here, once, and then skipped quietly.
    explicit JniJavaBridge(JavaVM* vm, const char* className = kClassName);
    ~JniJavaBridge() override;

    /// Any thread: a thread unknown to the JVM is attached on its first call and detached when it ends.
    int getValue(int index) override;
    void sendMessage(int code) override;
    void sendEvent(std::string_view name, std::string_view data) override;
    void log(std::string_view text) override;

    bool hasClass() const { return class_ != nullptr; }

private:
    JNIEnv* env() const;
    jmethodID findMethod(JNIEnv* env, const char* name, const char* signature);

    JavaVM* vm_;
    jclass class_ = nullptr;
    jmethodID getValue_ = nullptr;
    jmethodID sendMessage_ = nullptr;
    jmethodID onEvent_ = nullptr;
    jmethodID logString_ = nullptr;
};

} // namespace platform
