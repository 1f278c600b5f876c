#pragma once
// The jackpot board's free drops, counted under "dropFreeCount".

class SceneJackpot
{
public:
    static int getFreeDrops();
    /// "dropFreeCount" += n.
    static void addFreeDrops(int n);
};
