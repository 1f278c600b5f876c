#include "src/events/SceneJackpot.h"

#include "src/core/EventScheduler.h"

#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>

int SceneJackpot::getFreeDrops()
{
    return eng::KeyValueStore::shared().getInt("dropFreeCount", 0);
}

void SceneJackpot::addFreeDrops(int n)
{
    const long long sum = static_cast<long long>(getFreeDrops()) + n;
    eng::KeyValueStore::shared().setInt("dropFreeCount", int(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

int SceneJackpot::endTime = 0;

int SceneJackpot::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::Jackpot, 172800);
}
