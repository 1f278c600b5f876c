#include "src/core/LayerStoreCoins.h"

#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>

bool LayerStoreCoins::isShowOurBigAd = false;

std::string LayerStoreCoins::itemBoughtKey(int n)
{
    return "item_bought" + std::to_string(n);
}

bool LayerStoreCoins::isItemBought(int n)
{
    return eng::KeyValueStore::shared().getInt(itemBoughtKey(n), 0) > 0;
}

void LayerStoreCoins::changeItemBought(int n, bool add)
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    const std::string key = itemBoughtKey(n);
    const int count = store.getInt(key, 0);
    // A stored count is outside input: it never wraps past INT_MAX or drops below 0.
    store.setInt(key, add ? (count < INT_MAX ? count + 1 : count) : std::max(count, 1) - 1);
}
