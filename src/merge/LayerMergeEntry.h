#pragma once
// The merge board event's clock as far as the level HUD reads it. The entry screen and the start
// of a new run grow here.

class LayerMergeEntry
{
public:
    static constexpr int kRunSeconds = 5184000;
    static constexpr int kFirstLevel = 23;
    /// Seconds left of the running merge event from "merge_endtime"; -1 below level 23, when no
    /// run is on or when the stored end lies further ahead than one run (a clock turned back).
    /// Reads only: starting a new run belongs to the entry screen.
    static int getSecondsLeft();
};
