#pragma once
// One row of the order popup: the order's one to three items with their held marks, the reward
// and the complete button.

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class Image;
class Text;
class Widget;
enum class TouchEvent;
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
    const MergeOrderPopData* order() const { return order_; }
    void setPopup(LayerMergeOrderPop* popup) { popup_ = popup; }
    void updateView();
    /// The info buttons: tag 1 the reward's item, tags 2..4 the order's items.
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The reward holder's anchor point in world space, where the reward's flight starts.
    eng::Vec2 rewardWorld() const;

    eng::Node* rowNode() const { return row_; }
    eng::ui::Button* rewardInfoButton() const { return rewardInfo_; }
    eng::ui::Button* itemInfoButton(int j) const { return slots_[size_t(j)].info; }
    eng::ui::Button* completeButton() const { return complete_; }
    eng::Node* slot(int j) const { return slots_[size_t(j)].node; }

private:
    struct Slot
    {
        eng::Node* node = nullptr;
        eng::Node* background = nullptr;
        eng::Node* completeBackground = nullptr;
        eng::ui::Image* image = nullptr;
        eng::ui::Text* text = nullptr;
        eng::Node* check = nullptr;
        eng::ui::Button* info = nullptr;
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
