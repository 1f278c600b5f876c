/*
 * Carries the game's calls to static Java methods through JNI. The constructor resolves the class
 * and method IDs; each call then takes an environment for the current thread, converts its texts
 * to Java strings, makes the call and clears whatever exception it raised. An ID left null
 * switches off just its own call. Two thread-local variables support this: one detaches threads
 * attached here, the other keeps log from re-entering itself through the engine log.
 */
#include "platform/JniJavaBridge.h"

#include "engine/base/Log.h"
#include "platform/Utf16.h"

#include <climits>
#include <string>
#include <vector>

namespace platform
{
namespace
{

// Detaches, at thread exit, a native thread that a bridge call attached. Threads the JVM already
// knew (its own, or the one that created it) are left alone.
struct ThreadAttachment
{
    // Stays null on threads this code did not attach, which turns the destructor into a no-op
    // there.
    JavaVM* vm = nullptr;
    ~ThreadAttachment()
    {
        if (vm)
            vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment tAttachment;

// Set while log() runs. A log sink may forward engine lines to log() while holding the engine
// log's lock, so nothing in log() may write to the engine log again (it would deadlock or loop).
thread_local bool tInLog = false;

// Used instead of the ENG_LOG macros in the helpers that log() can reach: clearException,
// newJavaString and env. While tInLog is set the line is dropped.
#define BRIDGE_LOG(level, ...)                                                                                         \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!tInLog)                                                                                                   \
            ::eng::logf(::eng::LogLevel::level, __VA_ARGS__);                                                          \
    } while (0)

// A pending Java exception makes every later JNI call abort the process; a C++ catch does not
// clear it. Called after every lookup and call.
bool clearException(JNIEnv* env, const char* what)
{
    if (!env->ExceptionCheck())
        return false;
    // Cleared before logging, because a sink that forwards the line to log() would make JNI calls
    // with the exception still pending.
    env->ExceptionClear();
    BRIDGE_LOG(Warn, "Java side: %s threw; ignored", what);
    return true;
}

// Owns one JNI local reference. The JVM frees local references when a native method returns to
// Java, but a thread attached from native code has no such return, so without this they would pile
// up until it detaches.
class LocalRef
{
public:
    LocalRef(JNIEnv* env, jobject ref) : env_(env), ref_(ref) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    ~LocalRef()
    {
        if (ref_)
            env_->DeleteLocalRef(ref_);
    }
    jobject get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_;
    jobject ref_;
};

// NewStringUTF takes modified UTF-8 only (no raw NUL, no four-byte forms) and must not see
// invalid bytes, so anything but plain ASCII goes through UTF-16.
jstring newJavaString(JNIEnv* env, std::string_view text)
{
    // Keeps the later cast to jsize in range: a UTF-8 text never yields more UTF-16 units than it
    // has bytes, as four bytes give two units.
    if (text.size() > size_t(INT_MAX / 2))
    {
        BRIDGE_LOG(Warn, "Java side: a text of %zu bytes is too long; dropped", text.size());
        return nullptr;
    }
    jstring result = nullptr;
    if (isPlainAscii(text))
    {
        // A string_view need not end in NUL, which NewStringUTF requires, hence the copy.
        const std::string terminated(text);
        result = env->NewStringUTF(terminated.c_str());
    }
    else
    {
        const std::u16string utf16 = utf16FromUtf8(text);
        // jchar and char16_t are distinct types, so the units are copied rather than the pointer
        // cast. Empty text never gets here: it counts as plain ASCII.
        const std::vector<jchar> chars(utf16.begin(), utf16.end());
        result = env->NewString(chars.data(), jsize(chars.size()));
    }
    if (clearException(env, "creating a string"))
    {
        if (result)
            env->DeleteLocalRef(result);
        return nullptr;
    }
    return result;
}

} // namespace

JniJavaBridge::JniJavaBridge(JavaVM* vm, const char* className) : vm_(vm)
{
    // Without an environment class_ and the method IDs stay null, and the later calls return
    // early.
    JNIEnv* e = env();
    if (!e)
        return;
    LocalRef local(e, e->FindClass(className));
    if (clearException(e, "FindClass") || !local)
    {
        ENG_LOGE("Java side: class %s not found; values read -1 and nothing is sent", className);
        return;
    }
    // The local reference ends with this constructor and belongs to this thread. The global one
    // works on other threads and keeps the class loaded, which the cached method IDs depend on.
    class_ = static_cast<jclass>(e->NewGlobalRef(local.get()));
    if (!class_)
    {
        ENG_LOGE("Java side: no global reference for %s", className);
        return;
    }
    getValue_ = findMethod(e, "vestaGetValue", "(I)I");
    sendMessage_ = findMethod(e, "vestaSendMessage", "(I)V");
    onEvent_ = findMethod(e, "onEventNew", "(Ljava/lang/String;Ljava/lang/String;)V");
    logString_ = findMethod(e, "logString", "(Ljava/lang/String;)V");
}

JniJavaBridge::~JniJavaBridge()
{
    if (!class_)
        return;
    // The destructor may run on a different thread from the constructor, so it asks for that
    // thread's own environment.
    if (JNIEnv* e = env())
        e->DeleteGlobalRef(class_);
}

JNIEnv* JniJavaBridge::env() const
{
    if (!vm_)
        return nullptr;
    JNIEnv* e = nullptr;
    const jint got = vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    // The thread already has an environment, so tAttachment is left unset and the thread will not
    // be detached here.
    if (got == JNI_OK)
        return e;
    if (got != JNI_EDETACHED)
    {
        BRIDGE_LOG(Error, "Java side: JNI 1.6 not available (%d)", int(got));
        return nullptr;
    }
    // Only a detached thread gets this far; the name is the one the JVM shows for it.
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("peaks-native"), nullptr};
#if defined(__ANDROID__)
    // Android's jni.h declares the first parameter as JNIEnv**, the desktop JDK's as void**.
    const jint attached = vm_->AttachCurrentThread(&e, &args);
#else
    const jint attached = vm_->AttachCurrentThread(reinterpret_cast<void**>(&e), &args);
#endif
    if (attached != JNI_OK)
    {
        BRIDGE_LOG(Error, "Java side: cannot attach this thread (%d)", int(attached));
        return nullptr;
    }
    // Recorded only after a successful attach. Later calls on this thread find the environment
    // through GetEnv and do not attach again.
    tAttachment.vm = vm_;
    return e;
}

jmethodID JniJavaBridge::findMethod(JNIEnv* e, const char* name, const char* signature)
{
    jmethodID id = e->GetStaticMethodID(class_, name, signature);
    // A missing method raises NoSuchMethodError, which must be cleared before the constructor
    // looks up the next one.
    if (clearException(e, "GetStaticMethodID") || !id)
    {
        ENG_LOGW("Java side: static method %s%s not found; its calls are skipped", name, signature);
        return nullptr;
    }
    return id;
}

int JniJavaBridge::getValue(int index)
{
    // The ID is tested first, so a method that was not found does not cause a thread to be
    // attached.
    JNIEnv* e = getValue_ ? env() : nullptr;
    if (!e)
        return kMissingValue;
    const jint value = e->CallStaticIntMethod(class_, getValue_, jint(index));
    // After an exception the returned number means nothing, so it is replaced.
    if (clearException(e, "vestaGetValue"))
        return kMissingValue;
    return value;
}

void JniJavaBridge::sendMessage(int code)
{
    JNIEnv* e = sendMessage_ ? env() : nullptr;
    if (!e)
        return;
    e->CallStaticVoidMethod(class_, sendMessage_, jint(code));
    clearException(e, "vestaSendMessage");
}

void JniJavaBridge::sendEvent(std::string_view name, std::string_view data)
{
    JNIEnv* e = onEvent_ ? env() : nullptr;
    if (!e)
        return;
    // Both strings must exist before the call; if either cannot be made, the whole event is
    // dropped. The references are released when the function returns.
    LocalRef jname(e, newJavaString(e, name));
    if (!jname)
        return;
    LocalRef jdata(e, newJavaString(e, data));
    if (!jdata)
        return;
    e->CallStaticVoidMethod(class_, onEvent_, jname.get(), jdata.get());
    clearException(e, "onEventNew");
}

void JniJavaBridge::log(std::string_view text)
{
    if (tInLog || !logString_)
        return;
    // Set before env() and newJavaString, since both may log. With a sink that forwards to log(),
    // the nested call returns at the check above.
    tInLog = true;
    if (JNIEnv* e = env())
    {
        LocalRef jtext(e, newJavaString(e, text));
        if (jtext)
        {
            e->CallStaticVoidMethod(class_, logString_, jtext.get());
            clearException(e, "logString");
        }
    }
    tInLog = false;
}

} // namespace platform
