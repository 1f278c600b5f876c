#pragma once
// The help page of the dice journey's building board.

#include "src/boardgames/AsiaJourneyPage.h"

class LayerAsiaJourneyBuildHelp : public AsiaJourneyPage
{
public:
    static constexpr const char* kNodeName = "LayerAsiaJourneyBuildHelp";

    static LayerAsiaJourneyBuildHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerAsiaJourneyBuildHelp"; }
};
