#pragma once
// A merge-board item. For now: which board item a reward item stands for.

#include "src/core/GameItem.h"
#include "src/merge/MergeItemData.h"

class NodeMergeItem
{
public:
    /// The board item a reward item stands for; (0, 0) for every other item.
    static MergeItemData getMergeData(GameItem item);
};
