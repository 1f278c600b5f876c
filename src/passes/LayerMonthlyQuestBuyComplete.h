#pragma once
// Purchase-complete popup of the monthly quest's paid track (product 19).

#include "engine/scene/Node.h"

class LayerMonthlyQuestBuyComplete : public eng::Node
{
public:
    static LayerMonthlyQuestBuyComplete* create();
    const char* typeName() const override { return "LayerMonthlyQuestBuyComplete"; }
};
