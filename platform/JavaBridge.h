#pragma once
// The four calls the native core makes into the app's Java side, and the process-wide bridge
// the game uses. On the phone it is JniJavaBridge; the desktop host and tests use DesktopBridge.

#include <memory>
#include <string_view>

namespace platform
{

class JavaBridge
{
public:
    /// What getValue returns for an index the Java side does not know or cannot be reached.
    static constexpr int kMissingValue = -1;

    JavaBridge() = default;
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;
    virtual ~JavaBridge() = default;

    /// Remote or device value by index ("vestaGetValue"); kMissingValue when absent.
    virtual int getValue(int index) = 0;
    /// Message code for ads, purchases, videos and rating ("vestaSendMessage").
    virtual void sendMessage(int code) = 0;
    /// Analytics event with its data ("onEventNew"); both UTF-8.
    virtual void sendEvent(std::string_view name, std::string_view data) = 0;
    /// One line for the Java side's log ("logString"); UTF-8.
    virtual void log(std::string_view text) = 0;
};

/// The bridge installed with setJavaBridge, or a silent one (values -1, sends dropped) before that.
/// Main thread.
JavaBridge& javaBridge();
/// Installs the process-wide bridge (nullptr: the silent one); returns the previous one.
std::shared_ptr<JavaBridge> setJavaBridge(std::shared_ptr<JavaBridge> bridge);

} // namespace platform
