#include "src/boardgames/BoardGamesRegistration.h"

#include "src/boardgames/DreamDashLayer.h"
#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/EventScheduler.h"

namespace
{
using T = EActivitiesType;
} // namespace

void registerBoardGamesRows()
{
    // The scheduler's start rules: level, seconds it runs, cooldown, start, cached end, probe.
    EventScheduler::registerEvent({T::Monopoly, 28, 432000, 691200, &LayerMonopolyEvent::reset,
                                   &LayerMonopolyEvent::endTime, &LayerMonopolyEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::DreamDash, 31, 432000, 518400, &DreamDashLayer::resetData,
                                   &DreamDashLayer::endTime, &DreamDashLayer::getSecondsLeft});
    EventScheduler::registerEvent({T::AsiaJourney, 31, 432000, 432000, &LayerAsiaJourneyEvent::reset,
                                   &LayerAsiaJourneyEvent::endTime, &LayerAsiaJourneyEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::PandaMaze, 31, 777600, 432000, &PandaMazeLayer::reset, &PandaMazeLayer::endTime,
                                   &PandaMazeLayer::getSecondsLeft});
}
