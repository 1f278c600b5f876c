#pragma once
// A shield pick-up.

#include "src/runner/NodeRunPickUp.h"

class NodeRunShield : public NodeRunPickUp
{
public:
    NodeRunShield();
    static NodeRunShield* create();
    const char* typeName() const override { return "NodeRunShield"; }
};
