#pragma once
// The snowman rider event's settings, a star-joined list under "snowman_rider_config": bought at 14, guide step at 15.

#include "engine/scene/Node.h"

class LayerSnowmanRiderEvent : public eng::Node
{
public:
    static constexpr int kConfigCount = 16;

    static LayerSnowmanRiderEvent* create();
    const char* typeName() const override { return "LayerSnowmanRiderEvent"; }

    /// Seconds left while the event runs within 86400 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void reset();
    /// Refreshes the layer from the stored state (counted).
    void updateView() { ++updateViewCount_; }
    int updateViewCount() const { return updateViewCount_; }
    static bool isBought();
    /// Index 14 := 1, saved.
    static void setBought();

    static int getConfig(int index);
    static void loadConfig();
    static void saveConfig();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();

private:
    int updateViewCount_ = 0;
};
