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
    /// True once the first scene runs and its opening is over (no scene change under way, the
    /// first level's deal done), so that a first `tap` reaches it: a tap before any frame steps
    /// the launch until then.
    virtual bool launchSettled() const { return true; }
};

/// The app this build of the host runs (HostLaunch.cpp).
std::unique_ptr<HostApp> makeHostApp();

} // namespace host
