#pragma once
// The treasure wheel sale: its bought flag and count under their own keys.

#include "engine/scene/Node.h"

class LayerTreasureWheelSale : public eng::Node
{
public:
    static LayerTreasureWheelSale* create();
    const char* typeName() const override { return "LayerTreasureWheelSale"; }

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
    /// "treasure_wheel_bought" := b; buying also counts "treasure_wheel_bought_times" up.
    static void setBought(bool b);

private:
    int updateViewCount_ = 0;
};
