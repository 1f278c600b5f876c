/*
 * Holds what a pack purchase granted, as three counts and three items.
 */
#include "src/minigames/LayerMiniGamePurchaseComplete.h"

int LayerMiniGamePurchaseComplete::purchaseTarget = 0;

LayerMiniGamePurchaseComplete* LayerMiniGamePurchaseComplete::create()
{
    return eng::makeObject<LayerMiniGamePurchaseComplete>();
}

void LayerMiniGamePurchaseComplete::setCounts(int items, int coins, int tickets)
{
    // Both setters use the same order (item, coins, tickets), so counts_[i] belongs to items_[i];
    // change them together.
    counts_[0] = items;
    counts_[1] = coins;
    counts_[2] = tickets;
}

void LayerMiniGamePurchaseComplete::setRewardItems(GameItem item, GameItem coins, GameItem tickets)
{
    items_[0] = item;
    items_[1] = coins;
    items_[2] = tickets;
}
