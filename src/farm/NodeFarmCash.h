#pragma once
// The farm cash counter: the farm cash with thousands separators, refreshed on "farm_cash_change".

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Text;
}

class NodeFarmCash : public eng::Node
{
public:
    static NodeFarmCash* create();
    bool init() override;
    ~NodeFarmCash() override;
    const char* typeName() const override { return "NodeFarmCash"; }

    /// Binds the counter to a layout node (its "Text" label), adds itself to parent and follows
    /// "farm_cash_change".
    void setNodes(eng::Node* node, eng::Node* parent);
    void updateView();
    eng::ui::Text* label() const { return label_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* label_ = nullptr;
};
