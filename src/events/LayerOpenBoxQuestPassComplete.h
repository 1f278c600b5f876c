#pragma once
// Purchase-complete popup of the open-box quest pass (products 83, 84).

#include "engine/scene/Node.h"

class LayerOpenBoxQuestPassComplete : public eng::Node
{
public:
    static LayerOpenBoxQuestPassComplete* create();
    const char* typeName() const override { return "LayerOpenBoxQuestPassComplete"; }
};
