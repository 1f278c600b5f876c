#pragma once
// The monopoly board's help. Until it is built it is an empty node under its name (string-table entry 5188) on the
// board.

#include "engine/scene/Node.h"

class LayerMonopolyHelp : public eng::Node
{
public:
    static LayerMonopolyHelp* create();
    const char* typeName() const override { return "LayerMonopolyHelp"; }
};
