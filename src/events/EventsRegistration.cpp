#include "src/events/EventsRegistration.h"

#include "src/core/EventScheduler.h"
#include "src/events/LayerEggSmash.h"
#include "src/events/LayerFlowerSale.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/events/LayerMagicalSale.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/events/LayerTreasureExpressSale.h"
#include "src/events/LayerTreasureWheelSale.h"
#include "src/events/LayerWonderDeals.h"
#include "src/events/SceneJackpot.h"

namespace
{
using T = EActivitiesType;
} // namespace

void registerEventsRows()
{
    // The scheduler's start rules: level, seconds it runs, cooldown, start, cached end, probe.
    EventScheduler::registerEvent(
        {T::Jackpot, 26, 172800, 432000, nullptr, &SceneJackpot::endTime, &SceneJackpot::getSecondsLeft});
    EventScheduler::registerEvent({T::TreasureWheel, 31, 86400, 432000, &LayerTreasureWheelSale::reset,
                                   &LayerTreasureWheelSale::endTime, &LayerTreasureWheelSale::getSecondsLeft});
    EventScheduler::registerEvent({T::TreasureExpress, 31, 86400, 432000, &LayerTreasureExpressSale::reset,
                                   &LayerTreasureExpressSale::endTime, &LayerTreasureExpressSale::getSecondsLeft});
    EventScheduler::registerEvent({T::MagicalSale, 31, 172800, 432000, &LayerMagicalSale::reset,
                                   &LayerMagicalSale::endTime, &LayerMagicalSale::getSecondsLeft});
    EventScheduler::registerEvent({T::FlowerSale, 31, 86400, 432000, &LayerFlowerSale::reset, &LayerFlowerSale::endTime,
                                   &LayerFlowerSale::getSecondsLeft});
    EventScheduler::registerEvent({T::WonderDeals, 31, 172800, 432000, &LayerWonderDeals::reset,
                                   &LayerWonderDeals::endTime, &LayerWonderDeals::getSecondsLeft});
    EventScheduler::registerEvent({T::EggSmash, 31, 259200, 432000, &LayerEggSmash::reset, &LayerEggSmash::endTime,
                                   &LayerEggSmash::getSecondsLeft});
    EventScheduler::registerEvent({T::JollySanta, 31, 259200, 432000, &LayerJollySantaEvent::reset,
                                   &LayerJollySantaEvent::endTime, &LayerJollySantaEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::OpenBox, 31, 518400, 432000, &LayerOpenBoxEvent::reset,
                                   &LayerOpenBoxEvent::endTime, &LayerOpenBoxEvent::getSecondsLeft});
}
