#include "src/merge/NodeMergeItem.h"

MergeItemData NodeMergeItem::getMergeData(GameItem item)
{
    const int v = toInt(item);
    if (v >= 35 && v <= 37)
        return {23 + (v - 35), 4};
    if (v >= 38 && v <= 41)
        return {26, v - 37};
    if (v >= 42 && v <= 44)
        return {28, v - 41};
    if (v >= 49 && v <= 51)
        return {27, v - 48};
    return {};
}
