#pragma once
// The special pack, flash-sale kind 4 (message 63, product 13): its opening runs 355 frames and
// then loops frames 115..355; it closes with frames 355..375.

#include "src/events/LayerSaleOfferBase.h"

class LayerSpecialPack : public LayerSaleOfferBase
{
public:
    static constexpr Member kMember = {"SpecialPackRoot", 6173, 63, 9, 10, 1, 1};

    LayerSpecialPack() : LayerSaleOfferBase(kMember) {}
    static LayerSpecialPack* create() { return eng::makeObject<LayerSpecialPack>(); }
    const char* typeName() const override { return "LayerSpecialPack"; }

protected:
    void playOpening() override;
    int closeFrom() const override { return 355; }
    int closeTo() const override { return 375; }
};
