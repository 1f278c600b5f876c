#include "src/core/NodeStarChestIcon.h"

#include "src/core/GameItemStore.h"

#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>

int NodeStarChestIcon::starNeeded = NodeStarChestIcon::kBaseStars;

int NodeStarChestIcon::getStars()
{
    return eng::KeyValueStore::shared().getInt("star_chest_star", 0);
}

void NodeStarChestIcon::addStars(int n)
{
    const long long sum = std::max<long long>(0, static_cast<long long>(getStars()) + n);
    eng::KeyValueStore::shared().setInt("star_chest_star", int(std::min<long long>(starNeeded, sum)));
}

int NodeStarChestIcon::requirement()
{
    const int perk = GameItemStore::getCount(GameItem::BonusStarChestPercent);
    if (perk <= 0)
        return kBaseStars;
    // A perk of 100 % or more would make a chest that needs nothing and opens on every tap.
    return std::max(1, int(float(kBaseStars) * (1.0f - float(perk) / 100.0f)));
}
