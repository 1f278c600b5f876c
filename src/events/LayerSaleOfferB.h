/*
 * Supplies one offer's table row; building, buying and closing run in the base class.
 */
#pragma once
// The sale offer of flash-sale kind 1 (message 66, product 16).

#include "src/events/LayerSaleOfferBase.h"

class LayerSaleOfferB : public LayerSaleOfferBase
{
public:
    // Text 6 is the description, wrapped with a line count of 2.
    static constexpr Member kMember = {"SaleOfferBRoot", 6170, 66, 5, 6, 2, 7};

    LayerSaleOfferB() : LayerSaleOfferBase(kMember) {}
    static LayerSaleOfferB* create() { return eng::makeObject<LayerSaleOfferB>(); }
    const char* typeName() const override { return "LayerSaleOfferB"; }
};
