#include "src/merge/MergeConfig.h"

#include "src/core/StarList.h"
#include "src/merge/ItemMergeChest.h"

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include <string>

namespace
{
constexpr const char* kPlateKey = "merge_add_items";

StarList& configs()
{
    static StarList list("merge_config", MergeConfig::kConfigCount);
    return list;
}

void post(const char* name)
{
    eng::Notifications::instance().post(name);
}
} // namespace

int MergeConfig::get(int slot)
{
    return configs().get(slot);
}

void MergeConfig::set(int slot, int value)
{
    if (!configs().set(slot, value))
        return;
    if (slot == int(EMergeConfig::VideoChestsToday))
    {
        ItemMergeChest::bUpdate = false;
        post("daily_merge_reward_chest_times_change");
        post("merge_chest_changed");
    }
    else if (slot == int(EMergeConfig::VideoItemsToday))
    {
        post("daily_merge_reward_item_times_change");
    }
}

void MergeConfig::change(int slot, int delta)
{
    configs().change(slot, delta);
    if (slot == int(EMergeConfig::BossDrops))
        post("merge_miss_boss_drop_count_change");
    else if (slot == int(EMergeConfig::PlaneCount))
        post("merge_plane_count_change");
}

void MergeConfig::load()
{
    configs().load();
}

void MergeConfig::save()
{
    configs().save();
}

void MergeConfig::unload()
{
    configs().unload();
}

int MergeConfig::getRubies()
{
    return get(EMergeConfig::Rubies);
}

void MergeConfig::addRubies(int n)
{
    configs().addFloored(int(EMergeConfig::Rubies), n);
    post("ruby_count_change");
}

std::vector<MergeItemData> MergeConfig::getPlateAddItems()
{
    // Pairs of (type, level); the parse ignores a one-field string, and an odd last field is
    // dropped here.
    const std::vector<int> fields = StarList::parse(eng::KeyValueStore::shared().getString(kPlateKey), 0).values;
    std::vector<MergeItemData> items;
    for (size_t i = 0; i + 1 < fields.size(); i += 2)
        items.push_back({fields[i], fields[i + 1]});
    return items;
}

void MergeConfig::addItemsToPlate(int type, int level)
{
    std::vector<int> fields;
    for (const MergeItemData& item : getPlateAddItems())
    {
        fields.push_back(item.type);
        fields.push_back(item.level);
    }
    fields.push_back(type);
    fields.push_back(level);
    eng::KeyValueStore::shared().setString(kPlateKey, StarList::format(fields));
}

void MergeConfig::clearPlateAddItems()
{
    eng::KeyValueStore::shared().setString(kPlateKey, "");
}
