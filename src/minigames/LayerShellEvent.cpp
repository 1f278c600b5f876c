#include "src/minigames/LayerShellEvent.h"

#include "src/core/EventScheduler.h"

#include "engine/storage/KeyValueStore.h"

int LayerShellEvent::endTime = 0;

int LayerShellEvent::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::Shell, 259200);
}

void LayerShellEvent::resetProgress()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setInt("shell_ticket", 0);
    store.setInt("shell_floor", -1);
    store.setInt("ghost_floor", -1);
    store.setInt("treat_idx", 0);
}
