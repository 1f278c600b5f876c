#pragma once
// The wish wheel event: spins and rewards under their own keys.

#include "engine/scene/Node.h"

class LayerWishWheelEvent : public eng::Node
{
public:
    static LayerWishWheelEvent* create();
    const char* typeName() const override { return "LayerWishWheelEvent"; }

    /// Seconds left while the event runs within 86400 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void reset();
    /// Refreshes the layer from the stored state (counted).
    void updateView() { ++updateViewCount_; }
    int updateViewCount() const { return updateViewCount_; }

private:
    int updateViewCount_ = 0;
};
