#pragma once
// What the host launches: the game, or an empty scene until the game exists. The command runner
// reaches the app's background and foreground through this interface.

#include <memory>

namespace host
{

class HostApp
{
public:
    virtual ~HostApp() = default;
    /// Runs the launch sequence; false when the app could not start.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

/// The app this build of the host runs (HostLaunch.cpp).
std::unique_ptr<HostApp> makeHostApp();

} // namespace host
