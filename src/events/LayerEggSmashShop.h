#pragma once
// The egg smash shop (products 62..65).

#include "src/events/NodeEggSmashShopItem.h"

#include "engine/scene/Node.h"

class LayerEggSmashShop : public eng::Node
{
public:
    static LayerEggSmashShop* create();
    const char* typeName() const override { return "LayerEggSmashShop"; }

    /// Refreshes the shop rows (counted).
    void updateView() { ++updateViewCount_; }
    int updateViewCount() const { return updateViewCount_; }
    /// The row of the pack being bought; null when none.
    NodeEggSmashShopItem* itemNode() const { return item_; }
    void setItemNode(NodeEggSmashShopItem* item) { item_ = item; }

private:
    int updateViewCount_ = 0;
    eng::Ptr<NodeEggSmashShopItem> item_;
};
