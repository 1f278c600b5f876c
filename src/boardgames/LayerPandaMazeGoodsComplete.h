#pragma once
// Purchase-complete popup of the panda maze goods (products 66..69).

#include "engine/scene/Node.h"

class LayerPandaMazeGoodsComplete : public eng::Node
{
public:
    /// Which pack was bought (pack 0..3); set before the popup is created.
    static int buyIndex;

    static LayerPandaMazeGoodsComplete* create();
    const char* typeName() const override { return "LayerPandaMazeGoodsComplete"; }
};
