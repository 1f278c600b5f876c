#pragma once
// Purchase-complete popup of a mini-game pack (products 26..28).

#include "src/core/GameItem.h"

#include "engine/scene/Node.h"

class LayerMiniGamePurchaseComplete : public eng::Node
{
public:
    /// Which event sold the pack: 0 magic pair, 1 monkey run; set by the shop before the purchase.
    static int purchaseTarget;

    static LayerMiniGamePurchaseComplete* create();
    const char* typeName() const override { return "LayerMiniGamePurchaseComplete"; }

    /// The three counts the popup shows.
    void setCounts(int items, int coins, int tickets);
    /// The three items the popup shows with their counts.
    void setRewardItems(GameItem item, GameItem coins, GameItem tickets);
    const int* counts() const { return counts_; }
    const GameItem* items() const { return items_; }

private:
    int counts_[3] = {0, 0, 0};
    GameItem items_[3] = {GameItem::None, GameItem::None, GameItem::None};
};
