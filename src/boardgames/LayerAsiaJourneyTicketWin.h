#pragma once
// The dice journey's panel on the level-won screen: made, it adds the won level's stars to the
// journey's tickets, and it runs a 12-ticket bar and a badge of the dice they will give.

#include "src/boardgames/DiceTicketStrip.h"

class LayerAsiaJourneyTicketWin : public DiceTicketStrip
{
public:
    static constexpr int kNameEntry = 1976;

    static LayerAsiaJourneyTicketWin* create();
    bool init() override;
    const char* typeName() const override { return "LayerAsiaJourneyTicketWin"; }
};
