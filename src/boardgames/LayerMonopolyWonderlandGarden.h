#pragma once
// The monopoly board's dice shop. Until it is built it is an empty node under its name (string-table entry 5192) on the
// board, so the board offers it once.

#include "engine/scene/Node.h"

class LayerMonopolyWonderlandGarden : public eng::Node
{
public:
    static LayerMonopolyWonderlandGarden* create();
    const char* typeName() const override { return "LayerMonopolyWonderlandGarden"; }
};
