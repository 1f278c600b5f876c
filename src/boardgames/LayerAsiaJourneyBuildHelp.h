#pragma once
// The help page of the journey's building board (a stand-in until it is built).

#include "engine/scene/Node.h"

class LayerAsiaJourneyBuildHelp : public eng::Node
{
public:
    static LayerAsiaJourneyBuildHelp* create();
    const char* typeName() const override { return "LayerAsiaJourneyBuildHelp"; }
};
