#pragma once
// Purchase-complete popup of the piggy bank (product 18).

#include "engine/scene/Node.h"

class LayerPiggyBankOpen : public eng::Node
{
public:
    static LayerPiggyBankOpen* create();
    const char* typeName() const override { return "LayerPiggyBankOpen"; }
};
