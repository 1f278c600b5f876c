#pragma once
// The panda maze's pumpkin stash widget.

#include "engine/scene/Node.h"

class LayerPandaMazePumpkinItem : public eng::Node
{
public:
    static LayerPandaMazePumpkinItem* create();
    const char* typeName() const override { return "LayerPandaMazePumpkinItem"; }

    /// Refreshes the stash count (counted).
    void updateView() { ++updateViewCount_; }
    int updateViewCount() const { return updateViewCount_; }

private:
    int updateViewCount_ = 0;
};
