#pragma once
// The farm star counter of the main scene: the star balance, refreshed after every farm build.

#include "src/farm/NodeFarmCounter.h"

class NodeFarmStarCount : public NodeFarmCounter
{
public:
    NodeFarmStarCount();
    static NodeFarmStarCount* create();
    const char* typeName() const override { return "NodeFarmStarCount"; }

    /// Binds the counter to the scene's farm star node, adds itself to parent and follows
    /// "farm_star_count_changed"; the flag is not used.
    void setNodes(eng::Node* node, eng::Node* parent, bool flag = false)
    {
        (void)flag;
        bind(node, parent);
    }
};
