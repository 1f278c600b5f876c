#include "src/boardgames/LayerMonopolyEvent.h"

#include "src/core/EventScheduler.h"

#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>

int LayerMonopolyEvent::getDiceCount()
{
    return eng::KeyValueStore::shared().getInt("monopoly_dice_count", 0);
}

void LayerMonopolyEvent::addDice(int n)
{
    const long long sum = static_cast<long long>(getDiceCount()) + n;
    eng::KeyValueStore::shared().setInt("monopoly_dice_count", int(std::clamp<long long>(sum, 0, INT_MAX)));
}

int LayerMonopolyEvent::endTime = 0;

LayerMonopolyEvent* LayerMonopolyEvent::create()
{
    return eng::makeObject<LayerMonopolyEvent>();
}

int LayerMonopolyEvent::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::Monopoly, 432000);
}

void LayerMonopolyEvent::reset()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setInt("monopoly_ticket", 0);
    store.setInt("monopoly_showtime", 0);
}
