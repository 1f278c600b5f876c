#include "src/minigames/LayerStarTournamentEvent.h"

#include "src/cardgame/LevelData.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"

#include "engine/storage/KeyValueStore.h"

int LayerStarTournamentEvent::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::StarTournament, 172800);
}

void LayerStarTournamentEvent::reset()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setInt("tournament_showed", 0);
    store.setInt("tournament_idx", store.getInt("tournament_idx", 0) + 1);
    store.setInt("tournament_user_star", 0);
    EventScheduler::setEventEndTime(EActivitiesType::StarTournament, getGameTime() + kDuration);
}

bool LayerStarTournamentEvent::tryStart()
{
    if (LevelData::level() < kMinLevel)
        return false;
    const long long end = EventScheduler::getEventEndTime(EActivitiesType::StarTournament);
    const long long now = getGameTime();
    return end == 0 || now - end > kDuration - 1 || end - now > kDuration;
}
