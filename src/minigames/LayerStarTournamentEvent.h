#pragma once
// The star tournament: starts on its own check and keeps its round under its own keys.

class LayerStarTournamentEvent
{
public:
    /// Seconds left while the event runs within 172800 s of its end, else -1.
    static int getSecondsLeft();
    /// The start operation the event scheduler calls.
    static void reset();
    static constexpr int kMinLevel = 31;
    static constexpr int kDuration = 172800;
    /// From level 31: true when no tournament ran, the last ended more than 172,799 s ago, or
    /// its end lies more than 172,800 s ahead (a clock set back).
    static bool tryStart();
};
