#pragma once
// The merge collection's record of every item that has appeared on the board: one bit per
// (chain, level) at 17 x chain + level, stored as "1"/"0" joined by "*" under
// "merge_item_unlock". The popup, its chests and the claims grow here.

#include <vector>

class LayerMergeCollection
{
public:
    /// Sets the item's bit to `seen` when it lies inside the list and differs; stores the list
    /// and posts "merge_chest_count_change".
    static void markSeen(int type, int level, bool seen);
    static bool isUnlocked(int type, int level);
    static void loadUnlocks();
    static void saveUnlocks();
    /// Forgets the loaded bits, so the next access reads the store.
    static void unload();
    /// Empties the bits and stores the empty string under "merge_item_claim" and
    /// "merge_item_unlock".
    static void reset();

private:
    static std::vector<bool>& unlocks();
    static void ensureLoaded();
};
