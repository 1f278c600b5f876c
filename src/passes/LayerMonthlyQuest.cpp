#include "src/passes/LayerMonthlyQuest.h"

#include "src/cardgame/LevelData.h"

#include "engine/storage/KeyValueStore.h"

LayerMonthlyQuest* LayerMonthlyQuest::create()
{
    return eng::makeObject<LayerMonthlyQuest>();
}

bool LayerMonthlyQuest::isUnlocked()
{
    return LevelData::level() > 66;
}

bool LayerMonthlyQuest::isVip()
{
    return eng::KeyValueStore::shared().getInt("monthly_vip", 0) == 1;
}

void LayerMonthlyQuest::setVip()
{
    eng::KeyValueStore::shared().setInt("monthly_vip", 1);
}
