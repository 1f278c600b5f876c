/*
 * Supplies one offer's table row to the shared base class.
 */
#pragma once
// The sale offer of flash-sale kind 5 (message 98, product 48).

#include "src/events/LayerSaleOfferBase.h"

class LayerSaleOfferPopup : public LayerSaleOfferBase
{
public:
    static constexpr Member kMember = {"SaleOfferPopupRoot", 6174, 98, 42, -1, 0, 7};

    // The base keeps a reference to the row, not a copy, so the row is static.
    LayerSaleOfferPopup() : LayerSaleOfferBase(kMember) {}
    static LayerSaleOfferPopup* create() { return eng::makeObject<LayerSaleOfferPopup>(); }
    const char* typeName() const override { return "LayerSaleOfferPopup"; }
};
