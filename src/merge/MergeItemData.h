#pragma once
// One merge-board item: its chain and level; (0, 0) is no item.

#include <compare>

struct MergeItemData
{
    int type = 0;
    int level = 0;

    friend bool operator==(const MergeItemData&, const MergeItemData&) = default;
    friend auto operator<=>(const MergeItemData&, const MergeItemData&) = default;
};
