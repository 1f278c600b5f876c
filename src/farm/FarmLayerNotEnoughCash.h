#pragma once
// Not enough farm cash for a price: offers the way to a level, where farm cash is won.

#include "src/farm/FarmLayerNotEnough.h"

class FarmLayerNotEnoughCash : public FarmLayerNotEnough
{
public:
    static constexpr const char* kNodeName = "FarmLayerNotEnoughCash";

    FarmLayerNotEnoughCash();
    static FarmLayerNotEnoughCash* create();
    const char* typeName() const override { return "FarmLayerNotEnoughCash"; }
    /// Opens one on parent under kNodeName unless one is open.
    static void open(eng::Node* parent);
};
