#pragma once
// The farm cash counter: the farm cash with thousands separators, refreshed on "farm_cash_change".

#include "src/farm/NodeFarmCounter.h"

class NodeFarmCash : public NodeFarmCounter
{
public:
    NodeFarmCash();
    static NodeFarmCash* create();
    const char* typeName() const override { return "NodeFarmCash"; }

    /// Binds the counter to a layout node (its "Text" label), adds itself to parent and follows
    /// "farm_cash_change".
    void setNodes(eng::Node* node, eng::Node* parent) { bind(node, parent); }
};
