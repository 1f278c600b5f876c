#pragma once
// The super roulette's settings, a star-joined list under "super_roulette_config".

class LayerSuperRoulette
{
public:
    static constexpr int kConfigCount = 6;

    /// Seconds left while the event runs within 86400 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void reset();

    static int getConfig(int index);
    static void loadConfig();
    static void saveConfig();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();
};
