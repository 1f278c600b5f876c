/*
 * Forwards each report to one shared set of function pointers, testing the pointer first.
 */
#include "src/cardgame/LevelTaskReports.h"

namespace
{

LevelTaskReports::Handlers& handlers()
{
    // Built on first use, so plugIn may also be called while other files' static objects are being
    // initialised.
    static LevelTaskReports::Handlers plugged;
    return plugged;
}

} // namespace

void LevelTaskReports::plugIn(const Handlers& handlers)
{
    ::handlers() = handlers;
}

void LevelTaskReports::reportTask(AdventurePassType kind, int n)
{
    if (handlers().task != nullptr)
        handlers().task(kind, n);
}

void LevelTaskReports::reportSuitPlayed(int suit)
{
    if (handlers().suitPlayed != nullptr)
        handlers().suitPlayed(suit);
}

void LevelTaskReports::reportLevelLost()
{
    if (handlers().levelLost != nullptr)
        handlers().levelLost();
}
