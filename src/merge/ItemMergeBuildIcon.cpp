#include "src/merge/ItemMergeBuildIcon.h"

#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/LayerMergeStorage.h"

#include "engine/scene/Notifications.h"

#include <algorithm>

namespace
{
std::vector<MergeItemCountData>& ready()
{
    static std::vector<MergeItemCountData> list;
    return list;
}
} // namespace

const std::vector<MergeItemCountData>& ItemMergeBuildIcon::readyItems()
{
    return ready();
}

void ItemMergeBuildIcon::clearReadyItems()
{
    ready().clear();
}

void ItemMergeBuildIcon::refreshReadyItems()
{
    const size_t before = ready().size();
    clearReadyItems();
    LayerMergeBoard::reportSavedItemsToBuild();
    LayerMergeStorage::offerItemsToBuild();
    if (ready().size() != before)
        eng::Notifications::instance().post("merge_build_item_finish");
}

void ItemMergeBuildIcon::addReadyItem(int type, int level)
{
    if (!LayerMergeBuild::isNeededByCurrentBuilding(type, level))
        return;
    std::vector<MergeItemCountData>& list = ready();
    const auto same = [type, level](const MergeItemCountData& d) { return d.type == type && d.level == level; };
    if (std::find_if(list.begin(), list.end(), same) == list.end())
        list.push_back({type, level, 1});
}
