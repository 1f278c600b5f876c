#pragma once
// The root of a node tree run by the stage.

#include "engine/scene/Node.h"

namespace eng
{

class Scene : public Node
{
public:
    static Scene* create();
    bool init() override;
    const char* typeName() const override { return "Scene"; }
};

} // namespace eng
