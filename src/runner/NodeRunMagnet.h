/*
 * Declares a pick-up that differs from its base only in constructor values and typeName().
 */
#pragma once
// A magnet pick-up.

#include "src/runner/NodeRunPickUp.h"

class NodeRunMagnet : public NodeRunPickUp
{
public:
    NodeRunMagnet();
    static NodeRunMagnet* create();
    const char* typeName() const override { return "NodeRunMagnet"; }
};
