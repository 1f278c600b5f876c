#pragma once
// Checks shared by the JNI tests: no Java exception left pending and nothing reported by
// -Xcheck:jni (unchecked exceptions, leaked local references, bad arguments) during the test.

#include "TestJvm.h"

#include <gtest/gtest.h>

#include <string>

inline constexpr const char* kCJni = "org/gamehost/cpp/CJni";
inline constexpr const char* kGame = "org/gamehost/cpp/Game";

inline void resetJavaSide()
{
    testing_jvm::callVoid(kCJni, "reset", "()V");
    testing_jvm::takeOutput();
}

inline void expectCleanJni()
{
    JNIEnv* env = testing_jvm::env();
    if (env->ExceptionCheck())
    {
        env->ExceptionDescribe();
        ADD_FAILURE() << "a Java exception was left pending";
    }
    const std::string out = testing_jvm::takeOutput();
    EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
    EXPECT_EQ(out.find("FATAL"), std::string::npos) << out;
}

/// A local jstring for passing arguments from the test.
class TestString
{
public:
    explicit TestString(const char* text) : s_(testing_jvm::env()->NewStringUTF(text)) {}
    TestString(const TestString&) = delete;
    TestString& operator=(const TestString&) = delete;
    ~TestString() { testing_jvm::env()->DeleteLocalRef(s_); }
    jstring get() const { return s_; }

private:
    jstring s_;
};
