#pragma once
// The wonder deals' settings, a star-joined list of three under "wonderdeals_config".

#include "engine/scene/Node.h"

class LayerWonderDeals : public eng::Node
{
public:
    static constexpr int kConfigCount = 3;

    static LayerWonderDeals* create();
    const char* typeName() const override { return "LayerWonderDeals"; }

    /// Seconds left while the event runs within 172800 s of its end, else -1.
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
