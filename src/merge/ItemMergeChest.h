#pragma once
// The merge board's chests by kind, counted under "merge_chest_count" + kind (kind 0 starts at
// 2), and the merge tickets won on the card table ("merge_ticket"), 15 of which make a chest of
// kind 0. The chest widgets of the merge screen grow here.

#include <string>

class ItemMergeChest
{
public:
    static constexpr int kTicketsPerChest = 15;
    /// Set once the daily video chest has told the chest widgets it is showing; not persisted.
    static bool bUpdate;

    static std::string countKey(int kind);
    static int count(int kind);
    /// Stores max(0, count + n); posts "daily_merge_reward_chest_times_change" then
    /// "merge_chest_changed".
    static void addChests(int n, int kind);
    /// "merge_ticket"; a negative stored value reads 0.
    static int getTickets();
    /// "merge_ticket" + n (n alone over a negative stored value).
    static void addTickets(int n);
    /// A new run: 2 chests of kind 0, none of kinds 1..3.
    static void reset();
};
