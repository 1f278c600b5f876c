#include "src/events/LayerPiggyBank.h"

#include "engine/storage/KeyValueStore.h"

LayerPiggyBank* LayerPiggyBank::create()
{
    return eng::makeObject<LayerPiggyBank>();
}

bool LayerPiggyBank::isBought()
{
    return eng::KeyValueStore::shared().getInt("piggy_buy", 0) == 1;
}

void LayerPiggyBank::setBought()
{
    eng::KeyValueStore::shared().setInt("piggy_buy", 1);
}
