#include "src/events/LayerTreasureWheelSale.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"

#include "engine/storage/KeyValueStore.h"

int LayerTreasureWheelSale::endTime = 0;

LayerTreasureWheelSale* LayerTreasureWheelSale::create()
{
    return eng::makeObject<LayerTreasureWheelSale>();
}

int LayerTreasureWheelSale::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::TreasureWheel, 86400);
}

void LayerTreasureWheelSale::reset()
{
    EventScheduler::setEventEndTime(EActivitiesType::TreasureWheel, getGameTime() + 86400);
    eng::KeyValueStore::shared().setBool("treasure_wheel_bought", false);
}

bool LayerTreasureWheelSale::isBought()
{
    return eng::KeyValueStore::shared().getBool("treasure_wheel_bought", false);
}

void LayerTreasureWheelSale::setBought(bool b)
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setBool("treasure_wheel_bought", b);
    if (b)
        store.setInt("treasure_wheel_bought_times", store.getInt("treasure_wheel_bought_times", 0) + 1);
}
