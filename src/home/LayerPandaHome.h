#pragma once
// The panda home event's settings, a star-joined list under "panda_home_config"; index 0 holds the tickets.

class LayerPandaHome
{
public:
    static constexpr int kConfigCount = 48;

    static int getTickets();
    /// Index 0 += n with a floor of 0, saved.
    static void addTickets(int n);

    static void loadConfigs();
    static void saveConfigs();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfigs();
};
