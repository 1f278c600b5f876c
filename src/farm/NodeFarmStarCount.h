#pragma once
// The farm star counter of the main scene: the star balance, refreshed after every farm build.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Text;
}

class NodeFarmStarCount : public eng::Node
{
public:
    static NodeFarmStarCount* create();
    bool init() override;
    ~NodeFarmStarCount() override;
    const char* typeName() const override { return "NodeFarmStarCount"; }

    /// Binds the counter to the scene's farm star node, adds itself to parent and follows
    /// "farm_star_count_changed"; the flag is not used.
    void setNodes(eng::Node* node, eng::Node* parent, bool flag = false);
    void updateView();
    eng::ui::Text* label() const { return label_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* label_ = nullptr;
};
