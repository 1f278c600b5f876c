/*
 * Supplies the table row for one offer and leaves building, buying and closing to the base class.
 */
#pragma once
// The sale offer of flash-sale kind 2 (message 65, product 15).

#include "src/events/LayerSaleOfferBase.h"

class LayerSaleOfferA : public LayerSaleOfferBase
{
public:
    // Description id -1 makes `init` skip the description text.
    static constexpr Member kMember = {"SaleOfferARoot", 6171, 65, 8, -1, 0, 1};

    LayerSaleOfferA() : LayerSaleOfferBase(kMember) {}
    static LayerSaleOfferA* create() { return eng::makeObject<LayerSaleOfferA>(); }
    const char* typeName() const override { return "LayerSaleOfferA"; }
};
