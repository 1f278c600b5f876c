#pragma once
// The merge board's chests by kind, counted under "merge_chest_count" + kind.

#include <string>

class ItemMergeChest
{
public:
    /// Set once the daily video chest has told the chest widgets it is showing; not persisted.
    static bool bUpdate;

    static std::string countKey(int kind);
    static int count(int kind);
    /// Stores max(0, count + n); posts "daily_merge_reward_chest_times_change" then
    /// "merge_chest_changed".
    static void addChests(int n, int kind);
};
