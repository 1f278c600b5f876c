#pragma once
// A barrel: the monkey blasts through it; walking enemies turn at it.

#include "src/runner/NodeRunBlastable.h"

class NodeRunBarrel : public NodeRunBlastable
{
public:
    NodeRunBarrel();
    static NodeRunBarrel* create();
    const char* typeName() const override { return "NodeRunBarrel"; }

protected:
    /// "blast_1", "blast_2" or "blast_3" at random.
    std::string blastAnimation() const override;
};
