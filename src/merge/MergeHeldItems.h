#pragma once
// The items a hand-in or a build may take: those held now on the board (outside a bubble and not
// leaving) or in the storage, taken from the board first.

#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/MergeItemData.h"

#include <map>

namespace merge_held
{

/// How many items of (type, level) are held now, board and storage together.
int count(int type, int level);

/// Whether every one of `items` (anything with type and level) is held now, an item asked for
/// twice counting twice.
template <class Items> bool holdsAll(const Items& items)
{
    std::map<MergeItemData, int> needed;
    for (const auto& item : items)
        ++needed[MergeItemData{item.type, item.level}];
    for (const auto& [item, n] : needed)
        if (count(item.type, item.level) < n)
            return false;
    return true;
}

/// Takes each of `items` (anything with type and level) from the board, else from the storage,
/// inside the caller's store batch; the board is saved when the storage gave any.
template <class Items> void take(const Items& items)
{
    LayerMergeBoard* board = LayerMergeBoard::instance;
    bool fromStorage = false;
    for (const auto& item : items)
        if (board == nullptr || !board->removeItem(item.type, item.level))
        {
            LayerMergeStorage::takeItem(item.type, item.level);
            fromStorage = true;
        }
    if (fromStorage && board != nullptr)
        board->save();
}

} // namespace merge_held
