#pragma once
// The Asia journey event's settings, a star-joined list under "asiajourney_config": dice at index 1, the super-dice end
// at index 6.

#include "engine/scene/Node.h"

class LayerAsiaJourneyEvent : public eng::Node
{
public:
    static constexpr int kConfigCount = 32;

    static int getDiceCount();
    /// Dice = max(0, dice + n), saved; posts "aisa_dice_changed".
    static void addDice(int n);
    /// Seconds left of the super-dice mode (its end minus now when 1..35,999), else 0.
    static int getSuperSecondsLeft();

    static void loadConfigs();
    static void saveConfigs();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfigs();

    static LayerAsiaJourneyEvent* create();
    const char* typeName() const override { return "LayerAsiaJourneyEvent"; }

    /// Seconds left while the event runs within 432000 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void reset();
    /// Refreshes the layer from the stored state (counted).
    void updateView() { ++updateViewCount_; }
    int updateViewCount() const { return updateViewCount_; }
    /// Refreshes the layer from the stored state (counted).
    void animateAllGatePoints() { ++animateAllGatePointsCount_; }
    int animateAllGatePointsCount() const { return animateAllGatePointsCount_; }

private:
    int updateViewCount_ = 0;
    int animateAllGatePointsCount_ = 0;
};
