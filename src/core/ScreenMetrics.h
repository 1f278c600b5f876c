#pragma once
// The size of the engine's visible rectangle, kept once at start-up for layouts that need it.

class ScreenMetrics
{
public:
    static float sw;
    static float sh;
    /// Stores the stage's visible size.
    static void init();
};
