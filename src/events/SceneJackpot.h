#pragma once
// The jackpot board's free drops, counted under "dropFreeCount".

class SceneJackpot
{
public:
    static int getFreeDrops();
    /// "dropFreeCount" += n.
    static void addFreeDrops(int n);

    /// Seconds left while the event runs within 172800 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
};
