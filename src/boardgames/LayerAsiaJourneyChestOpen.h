#pragma once
// The dice journey's chest popup, opened when the piece stops on a chest cell (a stand-in until its reward draw is
// built).

#include "engine/scene/Node.h"

class LayerAsiaJourneyChestOpen : public eng::Node
{
public:
    static LayerAsiaJourneyChestOpen* create();
    const char* typeName() const override { return "LayerAsiaJourneyChestOpen"; }
};
