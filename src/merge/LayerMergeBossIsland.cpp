#include "src/merge/LayerMergeBossIsland.h"

#include "src/merge/MergeConfig.h"

LayerMergeBossIsland* LayerMergeBossIsland::create()
{
    return eng::makeObject<LayerMergeBossIsland>();
}

bool LayerMergeBossIsland::isVip()
{
    return MergeConfig::get(EMergeConfig::BossVip) == 1;
}

void LayerMergeBossIsland::setVip()
{
    MergeConfig::set(EMergeConfig::BossVip, 1);
}
