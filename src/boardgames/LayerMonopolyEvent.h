#pragma once
// The monopoly board's dice, counted under "monopoly_dice_count".

#include "engine/scene/Node.h"

class LayerMonopolyEvent : public eng::Node
{
public:
    /// "monopoly_dice_count", default 0.
    static int getDiceCount();
    /// Dice = max(0, dice + n).
    static void addDice(int n);

    static LayerMonopolyEvent* create();
    const char* typeName() const override { return "LayerMonopolyEvent"; }

    /// Seconds left while the event runs within 432000 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void reset();
    /// Refreshes the layer from the stored state (counted).
    void onLapFinished() { ++onLapFinishedCount_; }
    int onLapFinishedCount() const { return onLapFinishedCount_; }

private:
    int onLapFinishedCount_ = 0;
};
