/*
 * Sets up a sale offer by handing one constant row to the shared base layer; the class itself adds
 * just its creation and type name.
 */
#pragma once
// The card rush sale, flash-sale kind 3 (message 64, product 14).

#include "src/events/LayerSaleOfferBase.h"

class LayerCardRushSale : public LayerSaleOfferBase
{
public:
    static constexpr Member kMember = {"CardRushSaleRoot", 6172, 64, 11, 12, 1, 7};

    LayerCardRushSale() : LayerSaleOfferBase(kMember) {}
    static LayerCardRushSale* create() { return eng::makeObject<LayerCardRushSale>(); }
    const char* typeName() const override { return "LayerCardRushSale"; }
};
