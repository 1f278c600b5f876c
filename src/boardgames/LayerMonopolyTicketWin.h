#pragma once
// The monopoly strip on the level-won screen: made, it adds the won level's stars to the
// board's tickets, and it runs a 12-ticket bar from the share before to the share after.

#include "src/boardgames/DiceTicketStrip.h"

class LayerMonopolyTicketWin : public DiceTicketStrip
{
public:
    static constexpr int kNameEntry = 1968;

    static LayerMonopolyTicketWin* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonopolyTicketWin"; }
};
