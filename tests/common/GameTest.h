#pragma once
// The fixture of the game's tests: the common stage fixture, plus a fresh in-memory key-value
// store, the desktop Java side installed with settable remote values and readable messages and
// events, the resource root of this build ($PEAKS_RESOURCES), the string table unscrambled, and
// the start-up statics and cached star-joined lists as a fresh process has them.

#include "tests/common/StageTest.h"

#include "platform/DesktopBridge.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support
{

class GameTest : public StageTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    platform::DesktopBridge& bridge() { return *bridge_; }
    void setRemote(int index, int value) { bridge_->setRemoteValue(index, value); }
    /// Message codes and analytics events sent since SetUp (or the last clearSent).
    const std::vector<int>& sentMessages() const { return bridge_->messages(); }
    const std::vector<platform::DesktopBridge::Event>& sentEvents() const { return bridge_->events(); }
    /// The data of every sent event of that name, in order.
    std::vector<std::string> eventData(const std::string& name) const;
    void clearSent() { bridge_->clearRecords(); }

    /// $PEAKS_RESOURCES, else the build's resource folder; a test fails in SetUp when it is missing.
    const std::string& resourceRoot() const { return resourceRoot_; }

private:
    std::shared_ptr<platform::DesktopBridge> bridge_;
    std::string resourceRoot_;
};

} // namespace testing_support
