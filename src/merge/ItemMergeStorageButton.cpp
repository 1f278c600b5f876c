#include "src/merge/ItemMergeStorageButton.h"

#include "src/merge/LayerMergeStorage.h"

#include <cmath>

ItemMergeStorageButton* ItemMergeStorageButton::create()
{
    return eng::makeObject<ItemMergeStorageButton>();
}

void ItemMergeStorageButton::setNodes(eng::Node* root, eng::Node* parent)
{
    root_ = root;
    if (parent != nullptr && this->parent() == nullptr)
        parent->addChild(this);
}

bool ItemMergeStorageButton::inBox(eng::Vec2 worldPos) const
{
    if (!root_)
        return false;
    const eng::Vec2 p = root_->toNode(worldPos);
    return std::abs(p.x) < kDropBox && std::abs(p.y) < kDropBox;
}

void ItemMergeStorageButton::onItemDragged(eng::Vec2 worldPos)
{
    (void)worldPos;
}

bool ItemMergeStorageButton::acceptDrop(eng::Vec2 worldPos, const NodeMergeItem* item)
{
    if (item == nullptr || !inBox(worldPos))
        return false;
    return LayerMergeStorage::storeItem(item);
}
