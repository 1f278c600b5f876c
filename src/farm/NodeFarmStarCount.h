#pragma once
// The farm star counter of the map: the star balance on the map scene's farm star node.

#include "engine/scene/Node.h"

namespace eng::ui
{
class Text;
}

class NodeFarmStarCount : public eng::Node
{
public:
    static NodeFarmStarCount* create();
    bool init() override;
    const char* typeName() const override { return "NodeFarmStarCount"; }

    /// Binds the counter to the scene's farm star node and shows the balance.
    void setNodes(eng::Node* node, eng::Node* scene);
    void updateView();
    eng::ui::Text* label() const { return label_; }

private:
    eng::ui::Text* label_ = nullptr;
};
