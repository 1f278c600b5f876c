#pragma once
// The jigsaw event's settings, a star-joined list under "jigsaw_config"; index 0 holds the dice, index 5 the guide
// step.

#include "engine/scene/Node.h"

class LayerJigsawEvent : public eng::Node
{
public:
    static constexpr int kConfigCount = 31;

    static LayerJigsawEvent* create();
    const char* typeName() const override { return "LayerJigsawEvent"; }

    /// Seconds left while the event runs within 86400 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void reset();
    /// Refreshes the layer from the stored state (counted).
    void updateView() { ++updateViewCount_; }
    int updateViewCount() const { return updateViewCount_; }
    /// Refreshes the layer from the stored state (counted).
    void activateRollButton() { ++activateRollButtonCount_; }
    int activateRollButtonCount() const { return activateRollButtonCount_; }
    static int getDice();
    /// Posts "show_3d_dice": the level-start popup calls it 1/3 s after it closes.
    static void showSolidDie();
    static constexpr const char* kShowDiceNotification = "show_3d_dice";

    static int getConfig(int index);
    static void loadConfig();
    static void saveConfig();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();

private:
    int updateViewCount_ = 0;
    int activateRollButtonCount_ = 0;
};
