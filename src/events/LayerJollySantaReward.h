#pragma once
// The Jolly Santa row of the level-won screen: banks the level's tickets and fills its bar
// towards the next run.

#include "src/core/LayerEventTicketRow.h"

class LayerJollySantaReward : public LayerEventTicketRow
{
public:
    static constexpr int kNameEntry = 1982;
    static constexpr int kLayoutEntry = 112;

    LayerJollySantaReward();
    static LayerJollySantaReward* create();
    const char* typeName() const override { return "LayerJollySantaReward"; }
};
