#pragma once
// The coin store's purchase counters and the house-ad flag. A reported purchase counts its
// product's key up; the purchase poll grants it and counts it down.

#include <string>

class LayerStoreCoins
{
public:
    /// The house ad is due at the next chance (not persisted).
    static bool isShowOurBigAd;

    /// The key of product n's pending purchases: "item_bought" + n.
    static std::string itemBoughtKey(int n);
    /// Product n has a purchase not yet granted.
    static bool isItemBought(int n);
    /// Counts product n's pending purchases up, or down with a floor of 0.
    static void changeItemBought(int n, bool add);
};
