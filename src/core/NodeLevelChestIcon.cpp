/*
 * Supplies NodeChestIcon with the level chest's stored count, requirement and perk state. The
 * count lives in the key-value store, so the static methods work without an icon, but the cap used
 * by addLevels is set by init.
 */
#include "src/core/NodeLevelChestIcon.h"

#include "src/core/GameItemStore.h"

#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>

int NodeLevelChestIcon::baseLevels()
{
    return eng::KeyValueStore::shared().getInt("versions", 1) < 3 ? 10 : 20;
}

// Stays 10 until an icon's init replaces it with the install's base.
int NodeLevelChestIcon::levelNeeded = 10;

int NodeLevelChestIcon::getLevels()
{
    return eng::KeyValueStore::shared().getInt("level_chest_level", 0);
}

void NodeLevelChestIcon::addLevels(int n)
{
    // Summed in 64 bits so a large n cannot overflow: 9 stored plus 3 with a cap of 10 stores 10.
    const long long sum = std::max<long long>(0, static_cast<long long>(getLevels()) + n);
    eng::KeyValueStore::shared().setInt("level_chest_level", int(std::min<long long>(levelNeeded, sum)));
}

int NodeLevelChestIcon::requirement()
{
    const int base = baseLevels();
    const int perk = GameItemStore::getCount(GameItem::BonusLevelChestPercent);
    // Rounds down: base 10 with a 25 % perk gives 7.5, so 7 levels.
    if (perk <= 0)
        return base;
    // A perk of 100 % or more would make a chest that needs nothing and opens on every tap.
    return std::max(1, int((1.0f - float(perk) / 100.0f) * float(base)));
}

// --- the icon ----------------------------------------------------------------------------------

NodeLevelChestIcon* NodeLevelChestIcon::create()
{
    return eng::makeObject<NodeLevelChestIcon>();
}

NodeLevelChestIcon::NodeLevelChestIcon()
    : NodeChestIcon({"ear_rule/ear_avenue/chest_blue.skel", "ear_rule/ear_avenue/chest_blue.atlas", "level_chest_guide",
                     "refresh_level_chest", 0, true, 687})
{
}

NodeLevelChestIcon::~NodeLevelChestIcon() = default;

bool NodeLevelChestIcon::init()
{
    levelNeeded = baseLevels();
    return NodeChestIcon::init();
}

void NodeLevelChestIcon::setChestCount(int n)
{
    // Writes n as given, without the clamping of addLevels.
    eng::KeyValueStore::shared().setInt("level_chest_level", n);
}

bool NodeLevelChestIcon::hasPerk() const
{
    return GameItemStore::getCount(GameItem::BonusLevelChestPercent) > 0;
}
