/*
 * Adds the board's count to the storage's; without a board only storage counts.
 */
#include "src/merge/MergeHeldItems.h"

namespace merge_held
{

int count(int type, int level)
{
    const LayerMergeBoard* board = LayerMergeBoard::instance;
    return (board != nullptr ? board->countItem(type, level) : 0) + LayerMergeStorage::countItem(type, level);
}

} // namespace merge_held
