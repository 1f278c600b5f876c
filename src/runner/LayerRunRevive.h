#pragma once
// The revive offer opened when the monkey dies: its layout over the stopped run.

#include "engine/scene/Node.h"

class LayerRunRevive : public eng::Node
{
public:
    static constexpr const char* kName = "LayerRunRevive";

    static LayerRunRevive* create();
    bool init() override;
    const char* typeName() const override { return "LayerRunRevive"; }
};
