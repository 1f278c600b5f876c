#pragma once
// The dream dash sale. Until it is built it is an empty node under its name on the board or the
// level map, so their sale buttons and the out-of-dice step open it once.

#include "engine/scene/Node.h"

class LayerDreamDashSale : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerDreamDashSale";

    static LayerDreamDashSale* create();
    const char* typeName() const override { return "LayerDreamDashSale"; }
};
