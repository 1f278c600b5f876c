#pragma once
// The merge screen's storage button as the board uses it: an item dragged off the board and
// dropped within 70 points of it goes into the storage when a slot is free. The button's
// animation, its tap that opens the storage and its tip grow here.

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

class NodeMergeItem;

class ItemMergeStorageButton : public eng::Node
{
public:
    static constexpr float kDropBox = 70.0f;

    static ItemMergeStorageButton* create();
    const char* typeName() const override { return "ItemMergeStorageButton"; }

    /// Binds the button's node of the screen's layout and adds itself to parent.
    void setNodes(eng::Node* root, eng::Node* parent);
    eng::Node* root() const { return root_.get(); }
    /// An item hovers at worldPos while it is dragged.
    void onItemDragged(eng::Vec2 worldPos);
    /// Stores the item when it is dropped inside the box and a slot is free.
    bool acceptDrop(eng::Vec2 worldPos, const NodeMergeItem* item);

private:
    bool inBox(eng::Vec2 worldPos) const;

    eng::Ptr<eng::Node> root_;
};
