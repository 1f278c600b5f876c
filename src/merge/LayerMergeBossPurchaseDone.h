#pragma once
// Purchase-complete popup of the merge boss pass (product 96).

#include "engine/scene/Node.h"

class LayerMergeBossPurchaseDone : public eng::Node
{
public:
    static LayerMergeBossPurchaseDone* create();
    const char* typeName() const override { return "LayerMergeBossPurchaseDone"; }
};
