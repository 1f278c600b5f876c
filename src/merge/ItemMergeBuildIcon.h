#pragma once
// The first build mode's list of ready items: items on the board or in the storage that the
// current building still needs. The build icon widget grows here.

#include "src/merge/MergeItemData.h"

#include <vector>

class ItemMergeBuildIcon
{
public:
    static void clearReadyItems();
    /// Rebuilds the list from the board's saved cells and the storage; posts "merge_build_item_finish" when its
    /// length changed.
    static void refreshReadyItems();
    /// Keeps the item when the current building needs it and it is not listed yet.
    static void addReadyItem(int type, int level);
    static const std::vector<MergeItemCountData>& readyItems();
};
