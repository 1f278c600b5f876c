#pragma once
// One row of the order popup: the order's one to three items with their held marks, the reward
// and the complete button.

#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class Image;
class Text;
} // namespace eng::ui

class LayerMergeOrderPop;
struct MergeOrderPopData;

class NodeMergeOrderPopRow : public eng::Node
{
public:
    static constexpr int kNameEntry = 6328;

    static NodeMergeOrderPopRow* create();
    const char* typeName() const override { return "NodeMergeOrderPopRow"; }

    void setNodes(eng::Node* row);
    void setOrder(const MergeOrderPopData* order) { order_ = order; }
    void setPopup(LayerMergeOrderPop* popup) { popup_ = popup; }
    void updateView();

    eng::Node* rowNode() const { return row_; }
    eng::ui::Button* completeButton() const { return complete_; }
    eng::Node* slot(int j) const { return slots_[size_t(j)].node; }
    eng::Node* checkMark(int j) const { return slots_[size_t(j)].check; }

private:
    struct Slot
    {
        eng::Node* node = nullptr;
        eng::Node* background = nullptr;
        eng::Node* completeBackground = nullptr;
        eng::ui::Image* image = nullptr;
        eng::ui::Text* text = nullptr;
        eng::Node* check = nullptr;
    };
    const MergeOrderPopData* order_ = nullptr;
    LayerMergeOrderPop* popup_ = nullptr;
    eng::Node* row_ = nullptr;
    std::array<Slot, 3> slots_{};
    eng::Node* incompleteLook_ = nullptr;
    eng::Node* completeLook_ = nullptr;
    eng::ui::Button* complete_ = nullptr;
    eng::Node* completeText_ = nullptr;
    eng::Node* incompleteText_ = nullptr;
    eng::ui::Text* title_ = nullptr;
    eng::ui::Text* incompleteTitle_ = nullptr;
    eng::Node* rewardHolder_ = nullptr;
    eng::ui::Button* rewardInfo_ = nullptr;
};
