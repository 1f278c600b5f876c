#pragma once
// The shell floors event's tickets and floors under their own keys.

class LayerShellEvent
{
public:
    /// Seconds left while the event runs within 259200 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void resetProgress();
};
