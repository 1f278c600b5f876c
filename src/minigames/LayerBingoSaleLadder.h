#pragma once
// The bingo sale ladder (product 81).

#include "engine/scene/Node.h"

class LayerBingoSaleLadder : public eng::Node
{
public:
    static LayerBingoSaleLadder* create();
    const char* typeName() const override { return "LayerBingoSaleLadder"; }

    /// Pays the bought ladder step (counted).
    void collectReward() { ++collectCount_; }
    int collectCount() const { return collectCount_; }

private:
    int collectCount_ = 0;
};
