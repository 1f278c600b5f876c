#pragma once
// The super roulette's spin offer (product 47).

#include "engine/scene/Node.h"

class LayerSuperRouletteOffer : public eng::Node
{
public:
    static LayerSuperRouletteOffer* create();
    const char* typeName() const override { return "LayerSuperRouletteOffer"; }

    /// Runs the bought spin (counted).
    void spin() { ++spins_; }
    int spins() const { return spins_; }

private:
    int spins_ = 0;
};
