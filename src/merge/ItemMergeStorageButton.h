#pragma once
// The merge screen's storage button: a tap opens the storage; an item dragged off the board and
// dropped within 70 points of it goes into the storage when a slot is free (the button animates
// while it hovers, and a full storage shows its tip on the drop).

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeMergeItem;

class ItemMergeStorageButton : public eng::Node
{
public:
    static constexpr float kDropBox = 70.0f;
    static constexpr const char* kNodeName = "ItemButtonStorage";

    static ItemMergeStorageButton* create();
    const char* typeName() const override { return "ItemMergeStorageButton"; }

    /// Binds the button's node of the screen's layout and adds itself to parent.
    void setNodes(eng::Node* root, eng::Node* parent);
    eng::Node* root() const { return root_.get(); }
    eng::ui::Button* button() const { return button_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    /// An item hovers at worldPos while it is dragged.
    void onItemDragged(eng::Vec2 worldPos);
    /// Stores the item when it is dropped inside the box and a slot is free.
    bool acceptDrop(eng::Vec2 worldPos, const NodeMergeItem* item);
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    bool inBox(eng::Vec2 worldPos) const;

    eng::Ptr<eng::Node> root_;
    eng::Node* parentNode_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
};
