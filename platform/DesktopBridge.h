#pragma once
// The desktop host's stand-in for the Java side: remote values come from a table the host fills
// (--remote INDEX=VALUE, the `remote` command); messages, events and log lines are recorded for
// tests and printed as one line each ("message <code>", "event <name> <data>", "log <text>").

#include "platform/JavaBridge.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{

class DesktopBridge final : public JavaBridge
{
public:
    using LineSink = std::function<void(std::string_view line)>;

    struct Event
    {
        std::string name;
        std::string data;
        bool operator==(const Event&) const = default;
    };

    /// Lines go to the sink; without one they go to standard output.
    explicit DesktopBridge(LineSink sink = {});

    void setRemoteValue(int index, int value) { remote_[index] = value; }
    void clearRemoteValue(int index) { remote_.erase(index); }
    /// Parses "INDEX=VALUE" (decimal integers, VALUE may be negative); a malformed text is logged
    /// and changes nothing.
    bool setRemoteValueFromText(std::string_view text);

    int getValue(int index) override;
    void sendMessage(int code) override;
    void sendEvent(std::string_view name, std::string_view data) override;
    void log(std::string_view text) override;

    const std::vector<int>& messages() const { return messages_; }
    const std::vector<Event>& events() const { return events_; }
    const std::vector<std::string>& logLines() const { return logLines_; }
    void clearRecords();

private:
    void emit(const std::string& line);

    LineSink sink_;
    std::map<int, int> remote_;
    std::vector<int> messages_;
    std::vector<Event> events_;
    std::vector<std::string> logLines_;
};

} // namespace platform
