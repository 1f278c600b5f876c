/*
 * Starts one JVM per process and offers static calls into Java classes by name and signature. The
 * call helpers look up class and method anew, make the call, and turn a failed lookup or a Java
 * exception into a test failure with the exception cleared. Console output of the JVM is copied by
 * a hook into a locked buffer that takeOutput() empties.
 */
#include "TestJvm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace testing_jvm
{
namespace
{

// The JVM may print from its own threads, so the buffer is shared between them and the test.
std::mutex gOutputMutex;
std::string gOutput;

// Installed as the JVM's "vfprintf" option: all its console output (checker warnings included).
jint JNICALL captureOutput(FILE* stream, const char* format, va_list args)
{
    // Formatting uses up a va_list, and the arguments are needed twice: here for the buffer and
    // below for the real stream.
    va_list copy;
    va_copy(copy, args);
    char buffer[2048];
    const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (n > 0)
    {
        std::lock_guard lock(gOutputMutex);
        // vsnprintf returns the full length even when it cuts the text. A message of 3000
        // characters appends 2047, the buffer size less the terminator.
        gOutput.append(buffer, std::min(size_t(n), sizeof buffer - 1));
    }
    return std::vfprintf(stream, format, args);
}

JavaVM* createVm()
{
    // The option below points into this string, so it has to live until JNI_CreateJavaVM has
    // returned.
    std::string classPath = std::string("-Djava.class.path=") + PEAKS_JAVA_STANDINS_JAR;
    std::vector<JavaVMOption> options = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureOutput)},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = jint(options.size());
    args.options = options.data();
    // An option the JVM does not know makes the start fail instead of being skipped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* created = nullptr;
    JNIEnv* env = nullptr;
    const jint rc = JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args);
    if (rc != JNI_OK)
    {
        std::fprintf(stderr, "JNI_CreateJavaVM failed: %d\n", int(rc));
        std::abort();
    }
    return created;
}

jclass findClass(JNIEnv* e, const char* cls)
{
    // Returns a local reference that the call helpers delete themselves.
    jclass c = e->FindClass(cls);
    if (e->ExceptionCheck())
    {
        e->ExceptionDescribe();
        ADD_FAILURE() << "class " << cls << " not found";
        return nullptr;
    }
    return c;
}

jmethodID findStatic(JNIEnv* e, jclass c, const char* name, const char* sig)
{
    jmethodID m = e->GetStaticMethodID(c, name, sig);
    if (e->ExceptionCheck())
    {
        e->ExceptionDescribe();
        ADD_FAILURE() << "method " << name << sig << " not found";
        return nullptr;
    }
    return m;
}

void failOnException(JNIEnv* e, const char* name)
{
    if (e->ExceptionCheck())
    {
        e->ExceptionDescribe(); // prints and clears
        ADD_FAILURE() << "Java exception in " << name;
    }
}

} // namespace

JavaVM* vm()
{
    // A function-local static is initialised once, even if several threads get here together.
    static JavaVM* instance = createVm();
    return instance;
}

JNIEnv* env()
{
    JNIEnv* e = nullptr;
    // GetEnv leaves e null on a thread that is not attached to the JVM, so the call helpers belong
    // on an attached thread.
    vm()->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    return e;
}

std::string takeOutput()
{
    std::lock_guard lock(gOutputMutex);
    std::string out;
    out.swap(gOutput);
    return out;
}

void callVoid(const char* cls, const char* name, const char* sig, ...)
{
    JNIEnv* e = env();
    jclass c = findClass(e, cls);
    jmethodID m = c ? findStatic(e, c, name, sig) : nullptr;
    if (m)
    {
        va_list args;
        va_start(args, sig);
        e->CallStaticVoidMethodV(c, m, args);
        va_end(args);
        failOnException(e, name);
    }
    if (c)
        e->DeleteLocalRef(c);
}

int callInt(const char* cls, const char* name, const char* sig, ...)
{
    JNIEnv* e = env();
    jclass c = findClass(e, cls);
    jmethodID m = c ? findStatic(e, c, name, sig) : nullptr;
    // Also what the caller gets when the class or method is not found.
    jint result = -1;
    if (m)
    {
        va_list args;
        va_start(args, sig);
        result = e->CallStaticIntMethodV(c, m, args);
        va_end(args);
        failOnException(e, name);
    }
    if (c)
        e->DeleteLocalRef(c);
    return result;
}

std::u16string callString(const char* cls, const char* name, const char* sig, ...)
{
    JNIEnv* e = env();
    jclass c = findClass(e, cls);
    jmethodID m = c ? findStatic(e, c, name, sig) : nullptr;
    std::u16string result;
    if (m)
    {
        va_list args;
        va_start(args, sig);
        auto s = static_cast<jstring>(e->CallStaticObjectMethodV(c, m, args));
        va_end(args);
        failOnException(e, name);
        if (s)
        {
            const jsize n = e->GetStringLength(s);
            // The extra element keeps data() pointing at real storage for an empty string.
            std::vector<jchar> chars(size_t(n) + 1);
            e->GetStringRegion(s, 0, n, chars.data());
            failOnException(e, "GetStringRegion");
            result.assign(chars.begin(), chars.begin() + n);
            e->DeleteLocalRef(s);
        }
    }
    if (c)
        e->DeleteLocalRef(c);
    return result;
}

} // namespace testing_jvm
