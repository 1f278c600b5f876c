#pragma once
// One card of the merge orders board, bound to a slot of its layout and to an order of the
// shared list: the two asked items with how many are held, the reward, and the caption that says
// whether the order can be handed in.

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

struct MergeOrderData;

namespace eng::ui
{
class Button;
class Image;
class Text;
} // namespace eng::ui

class ItemMergeOrder : public eng::Node
{
public:
    static ItemMergeOrder* create();
    const char* typeName() const override { return "ItemMergeOrder"; }

    void setNodes(eng::Node* slot, MergeOrderData* order);
    void setOrder(MergeOrderData* order);
    void updateView();
    /// Pays the order's reward at once (inside the caller's store batch) and flies it from the
    /// reward holder to `to` (world space) under layer: coins count up as they land, level-4
    /// wild items go onto the board, every other item into the item store.
    void flyReward(eng::Node* layer, eng::Vec2 to);

    MergeOrderData* order() const { return order_; }
    eng::ui::Button* button() const { return button_; }
    eng::Node* rewardHolder() const { return reward_; }

private:
    eng::Node* slot_ = nullptr; // the card is its child
    MergeOrderData* order_ = nullptr;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Image* firstImage_ = nullptr;
    eng::ui::Image* secondImage_ = nullptr;
    eng::ui::Text* firstCount_ = nullptr;
    eng::ui::Text* secondCount_ = nullptr;
    eng::Node* reward_ = nullptr;
};
