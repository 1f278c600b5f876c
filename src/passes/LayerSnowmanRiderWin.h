#pragma once
// The snowman rider row of the level-won screen: it banks the level's snowman tickets into the
// event and runs its bar from the progress towards the next ride before to the progress after
// (through a full bar when a ride became affordable on the way).

#include "src/core/LayerEventTicketRow.h"

class LayerSnowmanRiderWin : public LayerEventTicketRow
{
public:
    static constexpr int kLayoutEntry = 7184;

    LayerSnowmanRiderWin();
    static LayerSnowmanRiderWin* create();
    const char* typeName() const override { return "LayerSnowmanRiderWin"; }
};
