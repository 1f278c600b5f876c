#include "src/minigames/MiniGamesRegistration.h"

#include "src/core/EventScheduler.h"
#include "src/minigames/LayerCarRaceEvent.h"
#include "src/minigames/LayerJigsawEvent.h"
#include "src/minigames/LayerMagicPairEvent.h"
#include "src/minigames/LayerPandaBingoEvent.h"
#include "src/minigames/LayerShellEvent.h"
#include "src/minigames/LayerStarTournamentEvent.h"
#include "src/minigames/LayerSuperRoulette.h"
#include "src/minigames/LayerWishWheelEvent.h"

namespace
{
using T = EActivitiesType;
} // namespace

void registerMiniGamesRows()
{
    // The scheduler's start rules: level, seconds it runs, cooldown, start, cached end, probe.
    EventScheduler::registerTournament({&LayerStarTournamentEvent::tryStart, &LayerStarTournamentEvent::reset,
                                        &LayerStarTournamentEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::MagicPair, 31, 172800, 691200, &LayerMagicPairEvent::resetProgress,
                                   &LayerMagicPairEvent::endTime, &LayerMagicPairEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::Shell, 27, 259200, 604800, &LayerShellEvent::resetProgress,
                                   &LayerShellEvent::endTime, &LayerShellEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::WishWheel, 31, 86400, 432000, &LayerWishWheelEvent::reset,
                                   &LayerWishWheelEvent::endTime, &LayerWishWheelEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::Jigsaw, 31, 86400, 432000, &LayerJigsawEvent::reset, &LayerJigsawEvent::endTime,
                                   &LayerJigsawEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::CarRace, 31, 86400, 432000, &LayerCarRaceEvent::reset,
                                   &LayerCarRaceEvent::endTime, &LayerCarRaceEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::SuperRoulette, 31, 86400, 432000, &LayerSuperRoulette::reset,
                                   &LayerSuperRoulette::endTime, &LayerSuperRoulette::getSecondsLeft});
    EventScheduler::registerEvent({T::PandaBingo, 31, 86400, 432000, &LayerPandaBingoEvent::reset,
                                   &LayerPandaBingoEvent::endTime, &LayerPandaBingoEvent::getSecondsLeft});
}
