#pragma once
// The magic pair row of the level-won screen: banks the level's tickets into the event's ticket
// slot and runs the bar towards the next play from the progress before to the progress after.

#include "src/core/LayerEventTicketRow.h"

class LayerMagicPairWinRow : public LayerEventTicketRow
{
public:
    static constexpr int kLayoutEntry = 7294;

    LayerMagicPairWinRow();
    static LayerMagicPairWinRow* create();
    const char* typeName() const override { return "LayerMagicPairWinRow"; }
};
