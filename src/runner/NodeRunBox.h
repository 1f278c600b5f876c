#pragma once
// A box: stood on from above, blasted by a side hit; walking enemies turn at it.

#include "src/runner/NodeRunBlastable.h"

class NodeRunBox : public NodeRunBlastable
{
public:
    NodeRunBox();
    static NodeRunBox* create();
    const char* typeName() const override { return "NodeRunBox"; }

protected:
    std::string blastAnimation() const override { return "blast"; }
};
