#pragma once
// The panda maze event's settings, a star-joined list under "panda_maze_config": tickets, lives, pumpkin energy and
// harvest among them.

class PandaMazeLayer
{
public:
    static constexpr int kConfigCount = 98;

    static int getTickets();
    /// Index 0 += n with a floor of 0, saved.
    static void addTickets(int n);
    static int getLives();
    /// Index 22 += n with a floor of 0, saved.
    static void addLives(int n);
    static int getPumpkinEnergy();
    /// Index 23 += n with a floor of 0, saved.
    static void addPumpkinEnergy(int n);
    static int getHarvestCount();
    /// Index 26 += n with a floor of 0, saved.
    static void addHarvestCount(int n);

    static void loadConfigs();
    static void saveConfigs();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfigs();
};
