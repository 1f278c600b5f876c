#include "src/boardgames/DreamDashLayer.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>

int DreamDashLayer::getDiceCount()
{
    return eng::KeyValueStore::shared().getInt("dice_count", 3);
}

void DreamDashLayer::setDiceCount(int n)
{
    eng::KeyValueStore::shared().setInt("dice_count", n);
}

void DreamDashLayer::addDice(int n)
{
    const long long sum = static_cast<long long>(getDiceCount()) + n;
    setDiceCount(int(std::clamp<long long>(sum, 0, INT_MAX)));
    eng::Notifications::instance().post("add_dice_num");
}

int DreamDashLayer::endTime = 0;

int DreamDashLayer::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::DreamDash, 432000);
}

void DreamDashLayer::resetData()
{
    eng::KeyValueStore::shared().setInt("dream_ticket", 0);
    EventScheduler::setEventEndTime(EActivitiesType::DreamDash, getGameTime() + 432000);
}
