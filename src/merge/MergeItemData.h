#pragma once
// The merge board's item records: an item (its chain and level; (0, 0) is no item), an item with
// a count (the board's census) and the four-int record of the second build mode's task lists.

#include <compare>

/// A chain 1..29; 0 is no item.
using MergeItemType = int;

struct MergeItemData
{
    int type = 0;
    int level = 0;

    friend bool operator==(const MergeItemData&, const MergeItemData&) = default;
    friend auto operator<=>(const MergeItemData&, const MergeItemData&) = default;
};

struct MergeItemCountData
{
    int type = 0;
    int level = 0;
    int count = 0;

    friend bool operator==(const MergeItemCountData&, const MergeItemCountData&) = default;
};

struct MergeItemIndexData
{
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;

    friend bool operator==(const MergeItemIndexData&, const MergeItemIndexData&) = default;
};
