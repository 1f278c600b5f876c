#include "src/minigames/LayerWishWheelEvent.h"

#include "src/core/EventScheduler.h"

#include "engine/storage/KeyValueStore.h"

int LayerWishWheelEvent::endTime = 0;

LayerWishWheelEvent* LayerWishWheelEvent::create()
{
    return eng::makeObject<LayerWishWheelEvent>();
}

int LayerWishWheelEvent::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::WishWheel, 86400);
}

void LayerWishWheelEvent::reset()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setInt("ww_spin_times", 0);
    store.setInt("wwreward", 30);
    store.setInt("wwt", 10);
}
