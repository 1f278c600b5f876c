#pragma once
// The monkey-run row of the level-won screen: banks the level's tickets into the event in its
// init and runs the bar towards the next run from the progress before to the progress after.

#include "src/core/LayerEventTicketRow.h"

class LayerMonkeyRunStart : public LayerEventTicketRow
{
public:
    LayerMonkeyRunStart();
    static LayerMonkeyRunStart* create();
    const char* typeName() const override { return "LayerMonkeyRunStart"; }
};
