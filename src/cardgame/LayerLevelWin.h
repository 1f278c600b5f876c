#pragma once
// The level-won screen.

class LayerLevelWin
{
public:
    /// Game time of the last won level before the current win; start-up copies it from the game config.
    static int lastWinTime;
};
