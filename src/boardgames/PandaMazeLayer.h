#pragma once
// The panda maze event's settings, a star-joined list under "panda_maze_config": tickets, lives, pumpkin energy and
// harvest among them.

#include "engine/scene/Node.h"

class PandaMazeLayer : public eng::Node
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

    static PandaMazeLayer* create();
    const char* typeName() const override { return "PandaMazeLayer"; }

    /// Seconds left while the event runs within 777600 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void reset();
    /// Refreshes the layer from the stored state (counted).
    void updateView() { ++updateViewCount_; }
    int updateViewCount() const { return updateViewCount_; }
    static int getPumpkinStash();
    /// Index 27 = stash + n held to 0..12, saved.
    static void addPumpkinStash(int n);

private:
    int updateViewCount_ = 0;
};
