#pragma once
// The piggy bank: bought once under "piggy_buy".

#include "engine/scene/Node.h"

class LayerPiggyBank : public eng::Node
{
public:
    static LayerPiggyBank* create();
    const char* typeName() const override { return "LayerPiggyBank"; }

    static bool isBought();
    /// "piggy_buy" := 1.
    static void setBought();
};
