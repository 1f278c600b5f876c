#pragma once
// The farm bar of the map: the farm level and the experience toward the next one, on the map
// scene's farm bar node.

#include "engine/scene/Node.h"

namespace eng::ui
{
class Text;
}

class NodeFarmBar : public eng::Node
{
public:
    static NodeFarmBar* create();
    bool init() override;
    ~NodeFarmBar() override;
    const char* typeName() const override { return "NodeFarmBar"; }

    /// Binds the bar to the scene's farm bar node; it follows "farm_exp_change".
    void setNodes(eng::Node* node, eng::Node* scene);
    void updateView();
    eng::ui::Text* levelLabel() const { return level_; }

private:
    eng::ui::Text* level_ = nullptr;
    eng::ui::Text* exp_ = nullptr;
};
