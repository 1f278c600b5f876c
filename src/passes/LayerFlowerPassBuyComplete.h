#pragma once
// The popup shown once a purchase of the level pass's paid track (products 29, 87, 88).

#include "src/passes/LayerPassBoughtPopup.h"

class LayerFlowerPassBuyComplete : public LayerPassBoughtPopup
{
public:
    static constexpr const char* kRootName = "FlowerPassBoughtRoot";

    LayerFlowerPassBuyComplete();
    static LayerFlowerPassBuyComplete* create();
    const char* typeName() const override { return "LayerFlowerPassBuyComplete"; }
};
