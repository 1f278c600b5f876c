#pragma once
// The magic pair event's settings, a star-joined list under "maigic_pair_config"; index 0 holds the tickets.

class LayerMagicPairEvent
{
public:
    static constexpr int kConfigCount = 6;

    /// Seconds left while the event runs within 172800 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void resetProgress();
    static constexpr int kStartTickets = 30;
    static int getTickets();
    /// Index 0 += n, saved.
    static void addTickets(int n);

    static int getConfig(int index);
    static void loadConfig();
    static void saveConfig();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();
};
