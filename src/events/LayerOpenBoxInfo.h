#pragma once
// The open-box row of the level-won screen: banks the level's tickets and fills its bar towards
// the next box's cost.

#include "src/core/LayerEventTicketRow.h"

class LayerOpenBoxInfo : public LayerEventTicketRow
{
public:
    static constexpr int kNameEntry = 1985;
    static constexpr int kLayoutEntry = 384;

    LayerOpenBoxInfo();
    static LayerOpenBoxInfo* create();
    const char* typeName() const override { return "LayerOpenBoxInfo"; }
};
