#pragma once
// The open-box event's settings, a star-joined list under "open_box_config": tickets at index 0, box progress at
// index 2.

class LayerOpenBoxEvent
{
public:
    static constexpr int kConfigCount = 17;

    static int getTickets();
    /// Index 0 += n with a floor of 0, saved.
    static void addTickets(int n);
    static int getBoxProgress();
    /// Index 2 = max(0, progress + n); n = 0 clears it. Saved.
    static void addBoxProgress(int n);

    static void loadConfig();
    static void saveConfig();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();

    /// Seconds left while the event runs within 518400 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void reset();
    /// Index 4 := max(n, 0), saved.
    static void setBought(int n);
    static int getBought();
};
