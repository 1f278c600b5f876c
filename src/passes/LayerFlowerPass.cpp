#include "src/passes/LayerFlowerPass.h"

#include "src/cardgame/LevelData.h"

#include "engine/storage/KeyValueStore.h"

#include <string>

LayerFlowerPass* LayerFlowerPass::create()
{
    return eng::makeObject<LayerFlowerPass>();
}

namespace
{
std::string vipKey()
{
    return "flower_vip" + std::to_string(eng::KeyValueStore::shared().getInt("flower_show_index", 0));
}
} // namespace

bool LayerFlowerPass::isUnlocked()
{
    return LevelData::level() > 35;
}

bool LayerFlowerPass::isVip()
{
    return eng::KeyValueStore::shared().getInt(vipKey(), 0) == 1;
}

void LayerFlowerPass::setVip()
{
    eng::KeyValueStore::shared().setInt(vipKey(), 1);
}
