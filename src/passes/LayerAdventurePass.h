#pragma once
// The adventure pass's settings, a star-joined list under "adventure_pass_config": bought at 3, guide step at 4, VIP
// track at 5.

class LayerAdventurePass
{
public:
    static constexpr int kConfigCount = 42;

    /// Seconds left while the event runs within 345600 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void reset();
    /// Index 3 := max(0, v), saved.
    static void setBuy(int v);
    /// Index 5 := max(0, v), saved.
    static void setVipIndex(int v);

    static int getConfig(int index);
    static void loadConfig();
    static void saveConfig();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();
};
