#pragma once
// The level pass: its paid track by pass cycle under "flower_vip" + the cycle index.

#include "engine/scene/Node.h"

class LayerFlowerPass : public eng::Node
{
public:
    static LayerFlowerPass* create();
    const char* typeName() const override { return "LayerFlowerPass"; }

    /// From level 36.
    static bool isUnlocked();
    /// The current cycle ("flower_show_index") has its paid track.
    static bool isVip();
    /// "flower_vip" + decimal "flower_show_index" := 1.
    static void setVip();
    /// Refreshes the layer from the stored state (counted).
    void updateView() { ++updateViewCount_; }
    int updateViewCount() const { return updateViewCount_; }

private:
    int updateViewCount_ = 0;
};
