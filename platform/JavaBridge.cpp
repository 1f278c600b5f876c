#include "platform/JavaBridge.h"

namespace platform
{
namespace
{

// Stands in until the app installs its bridge: nothing reaches the Java side.
class SilentBridge final : public JavaBridge
{
public:
    int getValue(int) override { return kMissingValue; }
    void sendMessage(int) override {}
    void sendEvent(std::string_view, std::string_view) override {}
    void log(std::string_view) override {}
};

std::shared_ptr<JavaBridge>& current()
{
    static std::shared_ptr<JavaBridge> bridge;
    return bridge;
}

} // namespace

JavaBridge& javaBridge()
{
    static SilentBridge silent;
    if (auto& bridge = current())
        return *bridge;
    return silent;
}

std::shared_ptr<JavaBridge> setJavaBridge(std::shared_ptr<JavaBridge> bridge)
{
    std::shared_ptr<JavaBridge> old = std::move(current());
    current() = std::move(bridge);
    return old;
}

} // namespace platform
