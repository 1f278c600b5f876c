#pragma once
// The treasure express sale's settings, a star-joined list under "treasure_express_config".

#include "engine/scene/Node.h"

class LayerTreasureExpressSale : public eng::Node
{
public:
    static constexpr int kConfigCount = 9;

    static LayerTreasureExpressSale* create();
    const char* typeName() const override { return "LayerTreasureExpressSale"; }

    /// Seconds left while the event runs within 86400 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void reset();
    /// Refreshes the layer from the stored state (counted).
    void updateView() { ++updateViewCount_; }
    int updateViewCount() const { return updateViewCount_; }

    static int getConfig(int index);
    static void loadConfig();
    static void saveConfig();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();

private:
    int updateViewCount_ = 0;
};
