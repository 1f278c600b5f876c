#pragma once
// The farm level and experience bar, refreshed on "farm_exp_change".

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class ProgressBar;
class Text;
} // namespace eng::ui

class NodeFarmExp : public eng::Node
{
public:
    static NodeFarmExp* create();
    bool init() override;
    ~NodeFarmExp() override;
    const char* typeName() const override { return "NodeFarmExp"; }

    /// Binds the bar to a layout node ("ExpText", "LevelText", "LoadingBar"), adds itself to
    /// parent and follows "farm_exp_change".
    void setNodes(eng::Node* node, eng::Node* parent);
    /// Level + 1; experience "/" requirement with the bar at that share, or the requirement twice
    /// and a full bar while the experience is above it.
    void updateView();

    eng::ui::Text* expLabel() const { return exp_; }
    eng::ui::Text* levelLabel() const { return level_; }
    eng::ui::ProgressBar* bar() const { return bar_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* exp_ = nullptr;
    eng::ui::Text* level_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
};
