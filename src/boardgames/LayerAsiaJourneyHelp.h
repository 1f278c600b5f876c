/*
 * A page type that adds only its node name and its own set-up to the shared page base.
 */
#pragma once
// The dice journey board's help page.

#include "src/boardgames/AsiaJourneyPage.h"

class LayerAsiaJourneyHelp : public AsiaJourneyPage
{
public:
    static constexpr const char* kNodeName = "LayerAsiaJourneyHelp";

    static LayerAsiaJourneyHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerAsiaJourneyHelp"; }
};
