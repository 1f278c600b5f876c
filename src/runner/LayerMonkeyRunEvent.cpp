#include "src/runner/LayerMonkeyRunEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"

#include "engine/storage/KeyValueStore.h"

int LayerMonkeyRunEvent::endTime = 0;
bool LayerMonkeyRunEvent::isRestart = false;

int LayerMonkeyRunEvent::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::MonkeyRun, 172800);
}

void LayerMonkeyRunEvent::reset()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setInt("monkey_level", 1);
    store.setInt("monkey_run_ticket", kStartTickets);
    EventScheduler::setEventEndTime(EActivitiesType::MonkeyRun, getGameTime() + 172800);
    store.setInt("monkey_restart_times", 0);
    store.setInt("monkey_level_finish", 0);
}

int LayerMonkeyRunEvent::getTickets()
{
    return eng::KeyValueStore::shared().getInt("monkey_run_ticket", kStartTickets);
}

void LayerMonkeyRunEvent::addTickets(int n)
{
    eng::KeyValueStore::shared().setInt("monkey_run_ticket", getTickets() + n);
}

int LayerMonkeyRunEvent::getLevel()
{
    return eng::KeyValueStore::shared().getInt("monkey_level", 1);
}

void LayerMonkeyRunEvent::setLevelFinished(bool finished)
{
    eng::KeyValueStore::shared().setInt("monkey_level_finish", finished ? 1 : 0);
}

bool LayerMonkeyRunEvent::isLevelFinished()
{
    return eng::KeyValueStore::shared().getInt("monkey_level_finish", 0) != 0;
}

int LayerMonkeyRunRestart::times()
{
    return eng::KeyValueStore::shared().getInt("monkey_restart_times", 0);
}
