/*
 * Drives JniJavaBridge against a real JVM and reads back what the Java class recorded through
 * static calls. SetUp clears the Java records and the captured JVM output, and TearDown fails the
 * test on a pending exception or a checker warning, so a test also checks JNI hygiene without
 * saying so. The cases cover normal calls, text conversion, missing classes and methods, Java
 * exceptions, native threads and local references.
 */
#include "platform/JniJavaBridge.h"

#include "JniFixture.h"
#include "LogCapture.h"
#include "platform/Utf16.h"

#include <future>
#include <thread>

namespace
{

class JniJavaBridgeTest : public ::testing::Test
{
protected:
    void SetUp() override { resetJavaSide(); }
    void TearDown() override { expectCleanJni(); }

    static int messageCount() { return testing_jvm::callInt(kCJni, "messageCount", "()I"); }
    static int message(int i) { return testing_jvm::callInt(kCJni, "message", "(I)I", jint(i)); }
    static int eventCount() { return testing_jvm::callInt(kCJni, "eventCount", "()I"); }
    static std::u16string eventName(int i)
    {
        return testing_jvm::callString(kCJni, "eventName", "(I)Ljava/lang/String;", jint(i));
    }
    static std::u16string eventData(int i)
    {
        return testing_jvm::callString(kCJni, "eventData", "(I)Ljava/lang/String;", jint(i));
    }
    static int logCount() { return testing_jvm::callInt(kCJni, "logCount", "()I"); }
    static std::u16string logLine(int i)
    {
        return testing_jvm::callString(kCJni, "logLine", "(I)Ljava/lang/String;", jint(i));
    }

    // Built before SetUp runs, and vm() starts the JVM here if no earlier test did. Whatever the
    // JVM prints meanwhile is discarded by resetJavaSide().
    platform::JniJavaBridge bridge_{testing_jvm::vm()};
};

TEST_F(JniJavaBridgeTest, RemoteValueIsReadFromJavaAndAbsentOnesReadMinusOne)
{
    ASSERT_TRUE(bridge_.hasClass());
    testing_jvm::callVoid(kCJni, "setValue", "(II)V", jint(1), jint(216));
    // A stored 0 must come back as 0, so that it stays distinct from the -1 for value 20, which is
    // not set here.
    testing_jvm::callVoid(kCJni, "setValue", "(II)V", jint(22), jint(0));
    EXPECT_EQ(bridge_.getValue(1), 216);
    EXPECT_EQ(bridge_.getValue(22), 0);
    EXPECT_EQ(bridge_.getValue(20), -1);
}

TEST_F(JniJavaBridgeTest, MessageEventAndLogLineReachTheJavaClass)
{
    bridge_.sendMessage(8);
    bridge_.sendMessage(201);
    bridge_.sendEvent("level_win3", "151@12");
    bridge_.log("store opened");

    ASSERT_EQ(messageCount(), 2);
    EXPECT_EQ(message(0), 8);
    EXPECT_EQ(message(1), 201);
    ASSERT_EQ(eventCount(), 1);
    EXPECT_EQ(eventName(0), u"level_win3");
    EXPECT_EQ(eventData(0), u"151@12");
    ASSERT_EQ(logCount(), 1);
    EXPECT_EQ(logLine(0), u"store opened");
}

TEST_F(JniJavaBridgeTest, NonAsciiTextArrivesAsTheSameCharacters)
{
    using namespace std::string_view_literals;
    // Texts that "modified" UTF-8 would mangle or reject: non-ASCII, four-byte forms, NUL, bad bytes.
    const std::string_view texts[] = {
        "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC", "ace \xF0\x9F\x82\xA1", "a\0b"sv, "bad \xFF\xC3 end", "",
    };
    // The same text goes through both string arguments, so a conversion that differs between name
    // and data would show.
    for (std::string_view text : texts)
        bridge_.sendEvent(text, text);
    ASSERT_EQ(eventCount(), int(std::size(texts)));
    for (size_t i = 0; i < std::size(texts); ++i)
    {
        SCOPED_TRACE(i);
        const std::u16string expected = platform::utf16FromUtf8(texts[i]);
        EXPECT_EQ(eventName(int(i)), expected);
        EXPECT_EQ(eventData(int(i)), expected);
    }
    // Literal expectations back up the loop, whose expected values come from utf16FromUtf8 itself.
    // In the last text FF cannot start a character and C3 is cut short by the space, which gives
    // two U+FFFD with the space kept.
    EXPECT_EQ(eventData(1), u"ace \U0001F0A1");
    EXPECT_EQ(eventData(3), u"bad \uFFFD\uFFFD end");
}

TEST_F(JniJavaBridgeTest, MissingClassReadsMinusOneAndSendsNothing)
{
    LogCapture log;
    platform::JniJavaBridge missing(testing_jvm::vm(), "org/gamehost/cpp/NoSuchBridge");
    EXPECT_FALSE(missing.hasClass());
    // Counted before any call is made: constructing the bridge is enough to log the missing class.
    EXPECT_EQ(log.count("org/gamehost/cpp/NoSuchBridge not found"), 1u);
    EXPECT_EQ(missing.getValue(1), -1);
    missing.sendMessage(3);
    missing.sendEvent("game_start", "x");
    missing.log("x");
    EXPECT_EQ(messageCount(), 0);
}

TEST_F(JniJavaBridgeTest, MissingMethodsReadMinusOneAndAreLoggedOnce)
{
    LogCapture log;
    // Its vestaGetValue has another signature (J)J and would answer 7 if it were called.
    platform::JniJavaBridge incomplete(testing_jvm::vm(), "org/gamehost/cpp/CJniIncomplete");
    ASSERT_TRUE(incomplete.hasClass());
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(incomplete.getValue(1), -1);
        incomplete.sendMessage(3);
        incomplete.sendEvent("game_start", "x");
        incomplete.log("x");
    }
    // Three rounds of four calls make twelve failed calls but four lines, one for each missing
    // method.
    EXPECT_EQ(log.count("not found"), 4u);
    EXPECT_EQ(log.count("vestaGetValue(I)I not found"), 1u);
    EXPECT_EQ(log.count("onEventNew(Ljava/lang/String;Ljava/lang/String;)V not found"), 1u);
}

TEST_F(JniJavaBridgeTest, JavaExceptionInsideABridgeMethodIsClearedAndTheNextCallWorks)
{
    // A stored 1 tells the two results apart: the throwing call must read -1, and the same call
    // afterwards must read 1.
    testing_jvm::callVoid(kCJni, "setValue", "(II)V", jint(4), jint(1));
    struct Case
    {
        const char* method;
        // A plain function pointer is enough because the lambdas capture nothing and get the
        // bridge as an argument.
        void (*call)(platform::JniJavaBridge&);
    };
    // Java method that throws, the bridge call that reaches it
    const Case cases[] = {
        {"vestaGetValue", [](platform::JniJavaBridge& b) { EXPECT_EQ(b.getValue(4), -1); }},
        {"vestaSendMessage", [](platform::JniJavaBridge& b) { b.sendMessage(30); }},
        {"onEventNew", [](platform::JniJavaBridge& b) { b.sendEvent("game_install", "lang@3#screen216"); }},
        {"logString", [](platform::JniJavaBridge& b) { b.log("line"); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.method);
        TestString method(c.method);
        testing_jvm::callVoid(kCJni, "throwNextIn", "(Ljava/lang/String;)V", method.get());
        // Capturing starts after the exception is armed, so the count covers the bridge call under
        // test.
        LogCapture log;
        c.call(bridge_);
        EXPECT_FALSE(testing_jvm::env()->ExceptionCheck());
        // A failed logString is expected to leave no engine log line, unlike the other three. With
        // the log forwarded to the bridge, as in the next test, such a line would call logString
        // again.
        EXPECT_EQ(log.count(std::string(c.method) + " threw"), c.method == std::string("logString") ? 0u : 1u);
        // Nothing was recorded by the failed call, and the bridge goes on working.
        EXPECT_EQ(messageCount() + eventCount() + logCount(), 0);
        EXPECT_EQ(bridge_.getValue(4), 1);
    }
    bridge_.sendMessage(30);
    EXPECT_EQ(messageCount(), 1);
}

TEST_F(JniJavaBridgeTest, EngineLogForwardedToTheBridgeSurvivesAFailingLogString)
{
    // The app sends its diagnostics to the Java log; a throwing logString must neither loop nor
    // deadlock on the engine log's lock.
    eng::LogSink previous = eng::setLogSink([this](eng::LogLevel, std::string_view text) { bridge_.log(text); });
    ENG_LOGW("first line");
    TestString method("logString");
    testing_jvm::callVoid(kCJni, "throwNextIn", "(Ljava/lang/String;)V", method.get());
    ENG_LOGW("lost line");
    ENG_LOGW("third line");
    eng::setLogSink(std::move(previous));

    ASSERT_EQ(logCount(), 2);
    EXPECT_EQ(logLine(0), u"first line");
    EXPECT_EQ(logLine(1), u"third line");
}

TEST_F(JniJavaBridgeTest, NativeThreadIsAttachedForItsCallsAndDetachedWhenItEnds)
{
    testing_jvm::callVoid(kCJni, "setValue", "(II)V", jint(3), jint(12));
    // The attached worker is looked up on the Java side by this thread name, and the zero count
    // below makes sure no earlier thread still carries it.
    TestString name("peaks-native");
    auto attachedThreads = [&]
    { return testing_jvm::callInt(kCJni, "threadsNamed", "(Ljava/lang/String;)I", name.get()); };
    ASSERT_EQ(attachedThreads(), 0);

    std::promise<int> called;
    // Keeps the worker alive after its calls. Without this wait it could end, and be detached,
    // before the main thread counts it as attached.
    std::promise<void> release;
    std::thread worker(
        [&]
        {
            const int value = bridge_.getValue(3);
            bridge_.sendMessage(8);
            called.set_value(value);
            release.get_future().wait();
        });
    EXPECT_EQ(called.get_future().get(), 12);
    EXPECT_EQ(attachedThreads(), 1);
    release.set_value();
    worker.join();

    // join() returns after the worker's thread-local cleanup, so a detach done at thread exit has
    // already happened.
    EXPECT_EQ(attachedThreads(), 0);
    ASSERT_EQ(messageCount(), 1);
    EXPECT_EQ(message(0), 8);
}

TEST_F(JniJavaBridgeTest, RepeatedCallsKeepNoLocalReferences)
{
    // -Xcheck:jni reports a thread whose live local references outgrow their capacity (checked in
    // TearDown); the main thread has no Java frame to free them, so any leak would pile up here.
    for (int i = 0; i < 200; ++i)
    {
        bridge_.sendEvent("level_reach1", "101@2");
        bridge_.sendEvent("caf\xC3\xA9", "\xF0\x9F\x82\xA1");
        bridge_.log("tick");
        bridge_.getValue(1);
    }
    // Two events in each of 200 rounds. The count shows that the calls did reach Java, so a quiet
    // checker means something.
    EXPECT_EQ(eventCount(), 400);
}

} // namespace
