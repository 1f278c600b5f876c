#pragma once
// The panda maze's build screen. Until it is built it is an empty node under its name (string-table entry 25), so the
// maze's build button opens it once.

#include "engine/scene/Node.h"

class LayerPandaMazeBuild : public eng::Node
{
public:
    static constexpr int kNameEntry = 25;

    static LayerPandaMazeBuild* create();
    const char* typeName() const override { return "LayerPandaMazeBuild"; }
};
