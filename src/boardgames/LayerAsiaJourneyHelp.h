#pragma once
// The dice journey's help pages (a stand-in until they are built).

#include "engine/scene/Node.h"

class LayerAsiaJourneyHelp : public eng::Node
{
public:
    static LayerAsiaJourneyHelp* create();
    const char* typeName() const override { return "LayerAsiaJourneyHelp"; }
};
