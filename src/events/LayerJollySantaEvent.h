#pragma once
// The Jolly Santa event's settings, a star-joined list under "jolly_santa_config"; index 0 holds the tickets.

class LayerJollySantaEvent
{
public:
    static constexpr int kConfigCount = 8;

    static int getTickets();
    /// Index 0 += n with a floor of 0, saved.
    static void addTickets(int n);

    static void loadConfig();
    static void saveConfig();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();

    /// Seconds left while the event runs within 259200 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void reset();
    /// Index 7 += n with a floor of 0, saved.
    static void addBoughtCount(int n);
};
