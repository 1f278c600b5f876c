/*
 * Checks the desktop bridge, which answers remote values from a table and records and prints what
 * the game sends. The fixture's tests use a bridge of their own whose printer fills a list, so
 * records and printed lines can be compared. The last test installs one as the process-wide bridge
 * and takes it out again.
 */
#include "platform/DesktopBridge.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class DesktopBridgeTest : public ::testing::Test
{
protected:
    // Declared before the bridge, so it exists before the printer can run and is destroyed after
    // it.
    std::vector<std::string> printed_;
    platform::DesktopBridge bridge_{[this](std::string_view line) { printed_.emplace_back(line); }};
};

TEST_F(DesktopBridgeTest, RemoteValuesComeFromTheTableAndReadMinusOneWhenAbsent)
{
    EXPECT_EQ(bridge_.getValue(1), -1);
    bridge_.setRemoteValue(1, 216);
    bridge_.setRemoteValue(22, 0);
    EXPECT_EQ(bridge_.getValue(1), 216);
    // A stored 0 is a real value and differs from an absent one.
    EXPECT_EQ(bridge_.getValue(22), 0);
    bridge_.clearRemoteValue(1);
    EXPECT_EQ(bridge_.getValue(1), -1);
}

TEST_F(DesktopBridgeTest, RemoteValueFromCommandLineText)
{
    struct Case
    {
        const char* text;
        bool accepted;
        int index;
        int value;
    };
    // text, accepted, index, value read afterwards
    const Case cases[] = {
        {"20=15", true, 20, 15}, {"23=-4", true, 23, -4}, {"21=", false, 21, -1}, {"=5", false, 0, -1},
        {"3", false, 3, -1},     {"4=x", false, 4, -1},   {"5=1 ", false, 5, -1}, {"6=99999999999", false, 6, -1},
        {"7=1=2", false, 7, -1},
    };
    // All cases share one bridge, so each uses its own index; a refused text must leave that index
    // at -1. Trailing characters are refused, as in "5=1 ", and so is a number too large for a
    // 32-bit int.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        LogCapture log;
        EXPECT_EQ(bridge_.setRemoteValueFromText(c.text), c.accepted);
        EXPECT_EQ(bridge_.getValue(c.index), c.value);
        EXPECT_EQ(log.count("not INDEX=VALUE"), c.accepted ? 0u : 1u);
    }
}

TEST_F(DesktopBridgeTest, SendsAreRecordedAndPrintedOneLineEach)
{
    bridge_.sendMessage(8);
    bridge_.sendEvent("game_start", "start_times@001#lang@3");
    bridge_.sendMessage(201);
    bridge_.log("hello");

    EXPECT_EQ(bridge_.messages(), (std::vector<int>{8, 201}));
    ASSERT_EQ(bridge_.events().size(), 1u);
    EXPECT_EQ(bridge_.events()[0], (platform::DesktopBridge::Event{"game_start", "start_times@001#lang@3"}));
    EXPECT_EQ(bridge_.logLines(), std::vector<std::string>{"hello"});
    // Each kind has its own record, but the printed lines keep the order of all sends together.
    EXPECT_EQ(printed_, (std::vector<std::string>{"message 8", "event game_start start_times@001#lang@3", "message 201",
                                                  "log hello"}));

    bridge_.clearRecords();
    EXPECT_TRUE(bridge_.messages().empty());
    EXPECT_TRUE(bridge_.events().empty());
    EXPECT_TRUE(bridge_.logLines().empty());
}

TEST(JavaBridge, ProcessWideBridgeIsSilentUntilOneIsInstalled)
{
    EXPECT_EQ(platform::javaBridge().getValue(1), -1);
    platform::javaBridge().sendMessage(3); // goes nowhere, must not crash

    std::vector<std::string> printed;
    auto desktop = std::make_shared<platform::DesktopBridge>([&](std::string_view l) { printed.emplace_back(l); });
    desktop->setRemoteValue(1, 195);
    auto previous = platform::setJavaBridge(desktop);
    // Installing returns the bridge that was set before, here none.
    EXPECT_EQ(previous, nullptr);
    EXPECT_EQ(platform::javaBridge().getValue(1), 195);
    platform::javaBridge().sendMessage(30);
    EXPECT_EQ(desktop->messages(), std::vector<int>{30});

    // Null brings back the silent default. The bridge must not stay installed, because its printer
    // refers to this test's local list.
    EXPECT_EQ(platform::setJavaBridge(nullptr), desktop);
    EXPECT_EQ(platform::javaBridge().getValue(1), -1);
}

} // namespace
