#include "src/farm/FarmRegistration.h"

#include "src/core/GameItemStore.h"
#include "src/farm/FarmData.h"

void registerFarmRows()
{
    // The item routes this folder owns.
    GameItemStore::registerRoute(ItemRoute::FarmExp, [](GameItem, int n) { FarmData::addExp(n); });
    GameItemStore::registerRoute(ItemRoute::FarmCash, [](GameItem, int n) { FarmData::addCash(n); });
}
