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
};
