#pragma once
// The egg smash row of the level-won screen: it adds the egg smash tickets the level collected to
// the event's tickets when it is made, and runs its bar from the progress towards the next smash
// before to the progress after (through a full bar when a smash became affordable on the way).

#include "src/core/LayerEventTicketRow.h"

class LayerEggSmashWin : public LayerEventTicketRow
{
public:
    static constexpr int kNameEntry = 1980;
    static constexpr int kLayoutEntry = 964;

    LayerEggSmashWin();
    static LayerEggSmashWin* create();
    const char* typeName() const override { return "LayerEggSmashWin"; }
};
