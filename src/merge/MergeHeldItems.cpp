#include "src/merge/MergeHeldItems.h"

#include "src/merge/MergeItemData.h"
#include "src/merge/NodeMergeItem.h"

namespace merge_held
{

bool holds(int type, int level)
{
    const LayerMergeBoard* board = LayerMergeBoard::instance;
    return (board != nullptr && board->holdsItem(type, level)) || LayerMergeStorage::hasItem(type, level);
}

int count(int type, int level)
{
    int n = 0;
    if (const LayerMergeBoard* board = LayerMergeBoard::instance)
        for (int row = 0; row < LayerMergeBoard::kRows; ++row)
            for (int col = 0; col < LayerMergeBoard::kCols; ++col)
                if (const NodeMergeItem* item = board->itemAt(col, row);
                    item != nullptr && !item->isEmpty() && item->type() == type && item->level() == level &&
                    !item->inBubble() && !item->isLeaving())
                    ++n;
    LayerMergeStorage::load();
    for (int slot = 0; slot < LayerMergeStorage::getSlotCount(); ++slot)
        if (type != 0 && LayerMergeStorage::slotItem(slot) == MergeItemData{type, level})
            ++n;
    return n;
}

} // namespace merge_held
