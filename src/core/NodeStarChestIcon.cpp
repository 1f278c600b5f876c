/*
 * Keeps the star chest's count in the key-value store and supplies the numbers that the base chest
 * icon asks for. Two limits apply: addStars holds the count to starNeeded, addStar to
 * requirement(), which a perk can lower.
 */
#include "src/core/NodeStarChestIcon.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"

#include "engine/actions/Actions.h"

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
    // Summed in 64 bits, so a large n cannot overflow before the clamp. With starNeeded at 7, 6
    // stars plus 3 store 7, and 2 stars minus 5 store 0.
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

// --- the icon ----------------------------------------------------------------------------------

NodeStarChestIcon* NodeStarChestIcon::create()
{
    return eng::makeObject<NodeStarChestIcon>();
}

NodeStarChestIcon::NodeStarChestIcon()
    : NodeChestIcon({"ear_rule/ear_overflow/chest_purple.skel", "ear_rule/ear_overflow/chest_purple.atlas",
                     "star_chest_guide", "refresh_star_chest", 1, false, 35})
{
}

NodeStarChestIcon::~NodeStarChestIcon() = default;

bool NodeStarChestIcon::init()
{
    starNeeded = kBaseStars;
    return NodeChestIcon::init();
}

// Stores n as given; addStar clamps before it calls this.
void NodeStarChestIcon::setChestCount(int n)
{
    eng::KeyValueStore::shared().setInt("star_chest_star", n);
}

bool NodeStarChestIcon::hasPerk() const
{
    return GameItemStore::getCount(GameItem::BonusStarChestPercent) > 0;
}

void NodeStarChestIcon::addStar()
{
    addParticle(this, "difference/twostoryOnto_non_meta.plist", {0.5f, 0.5f}, {-5, -5}, 0.5f);
    setChestCount(std::min(requirement(), std::max(0, getStars()) + 1));
    updateView();
    // Back to full size first, so a star that lands during a bounce does not start from a shrunken
    // icon.
    setScale(1.0f);
    runAction(eng::seq(eng::scaleTo(0.1f, 0.92f), eng::scaleTo(0.1f, 1.0f)));
}

eng::Vec2 NodeStarChestIcon::getCurvePoint(eng::Vec2 from, eng::Vec2 to)
{
    return GameItemStore::getFlyControlPointUp(from, to);
}
