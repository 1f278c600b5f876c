#pragma once
// The dice journey's big win, opened when the final building is full (a stand-in until its payout is built).

#include "engine/scene/Node.h"

class LayerAsiaJourneyBigWin : public eng::Node
{
public:
    static LayerAsiaJourneyBigWin* create();
    const char* typeName() const override { return "LayerAsiaJourneyBigWin"; }
};
