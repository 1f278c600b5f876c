#pragma once
// The monkey-run event's run state: level, tickets and restarts under their own keys.

class LayerMonkeyRunEvent
{
public:
    /// Seconds left while the event runs within 172800 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void reset();
    static constexpr int kStartTickets = 30;
    /// "monkey_run_ticket" (default 30).
    static int getTickets();
    /// "monkey_run_ticket" += n.
    static void addTickets(int n);
    /// "monkey_level" (default 1): the event level, the next one to run.
    static int getLevel();
    /// "monkey_level_finish": a won run the lobby has not played its sequence for yet.
    static void setLevelFinished(bool finished);
    static bool isLevelFinished();
    /// Set when a run ends back on the map (given up or finished).
    static bool isRestart;
};

/// How often the event's level path was restarted after its last level.
class LayerMonkeyRunRestart
{
public:
    /// "monkey_restart_times" (default 0).
    static int times();
};
