#include "src/core/EventScheduler.h"

#include "src/boardgames/DreamDashLayer.h"
#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/cardgame/LevelData.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/events/LayerEggSmash.h"
#include "src/events/LayerFlowerSale.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/events/LayerMagicalSale.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/events/LayerTreasureExpressSale.h"
#include "src/events/LayerTreasureWheelSale.h"
#include "src/events/LayerWonderDeals.h"
#include "src/events/SceneJackpot.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerPandaHome.h"
#include "src/minigames/LayerCarRaceEvent.h"
#include "src/minigames/LayerJigsawEvent.h"
#include "src/minigames/LayerMagicPairEvent.h"
#include "src/minigames/LayerPandaBingoEvent.h"
#include "src/minigames/LayerShellEvent.h"
#include "src/minigames/LayerStarTournamentEvent.h"
#include "src/minigames/LayerSuperRoulette.h"
#include "src/minigames/LayerWishWheelEvent.h"
#include "src/passes/LayerAdventurePass.h"
#include "src/passes/LayerSnowmanRiderEvent.h"
#include "src/runner/LayerMonkeyRunEvent.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

std::vector<EActivitiesType> EventScheduler::actives_;
int EventScheduler::min_ = 0;
int EventScheduler::max_ = 0;

namespace
{

StarList& list()
{
    static StarList configs("activities_config", EventScheduler::kConfigCount);
    return configs;
}

bool validType(EActivitiesType t)
{
    return int(t) >= 0 && int(t) < EventScheduler::kTypeCount;
}

using T = EActivitiesType;

} // namespace

const std::vector<EventScheduler::StartRule>& EventScheduler::startTable()
{
    // Type 1 needs level 10001, so the scheduler never starts it; init() still lifts its count.
    static const std::vector<StartRule> table = {
        {T::MonkeyRun, 10001, 172800, 604800, &LayerMonkeyRunEvent::reset, &LayerMonkeyRunEvent::endTime},
        {T::MagicPair, 31, 172800, 691200, &LayerMagicPairEvent::resetProgress, &LayerMagicPairEvent::endTime},
        {T::Shell, 27, 259200, 604800, &LayerShellEvent::resetProgress, &LayerShellEvent::endTime},
        {T::Monopoly, 28, 432000, 691200, &LayerMonopolyEvent::reset, &LayerMonopolyEvent::endTime},
        {T::Jackpot, 26, 172800, 432000, nullptr, &SceneJackpot::endTime},
        {T::DreamDash, 31, 432000, 518400, &DreamDashLayer::resetData, &DreamDashLayer::endTime},
        {T::TreasureWheel, 31, 86400, 432000, &LayerTreasureWheelSale::reset, &LayerTreasureWheelSale::endTime},
        {T::WishWheel, 31, 86400, 432000, &LayerWishWheelEvent::reset, &LayerWishWheelEvent::endTime},
        {T::TreasureExpress, 31, 86400, 432000, &LayerTreasureExpressSale::reset, &LayerTreasureExpressSale::endTime},
        {T::MagicalSale, 31, 172800, 432000, &LayerMagicalSale::reset, &LayerMagicalSale::endTime},
        {T::FlowerSale, 31, 86400, 432000, &LayerFlowerSale::reset, &LayerFlowerSale::endTime},
        {T::Jigsaw, 31, 86400, 432000, &LayerJigsawEvent::reset, &LayerJigsawEvent::endTime},
        {T::AsiaJourney, 31, 432000, 432000, &LayerAsiaJourneyEvent::reset, &LayerAsiaJourneyEvent::endTime},
        {T::WonderDeals, 31, 172800, 432000, &LayerWonderDeals::reset, &LayerWonderDeals::endTime},
        {T::CarRace, 31, 86400, 432000, &LayerCarRaceEvent::reset, &LayerCarRaceEvent::endTime},
        {T::SuperRoulette, 31, 86400, 432000, &LayerSuperRoulette::reset, &LayerSuperRoulette::endTime},
        {T::SnowmanRider, 31, 86400, 432000, &LayerSnowmanRiderEvent::reset, &LayerSnowmanRiderEvent::endTime},
        {T::PandaHome, 31, 604800, 432000, &LayerPandaHome::reset, &LayerPandaHome::endTime},
        {T::EggSmash, 31, 259200, 432000, &LayerEggSmash::reset, &LayerEggSmash::endTime},
        {T::PandaMaze, 31, 777600, 432000, &PandaMazeLayer::reset, &PandaMazeLayer::endTime},
        {T::JollySanta, 31, 259200, 432000, &LayerJollySantaEvent::reset, &LayerJollySantaEvent::endTime},
        {T::DecorateHome, 31, 432000, 432000, &LayerDecorateHomeEvent::reset, &LayerDecorateHomeEvent::endTime},
        {T::PandaBingo, 31, 86400, 432000, &LayerPandaBingoEvent::reset, &LayerPandaBingoEvent::endTime},
        {T::OpenBox, 31, 518400, 432000, &LayerOpenBoxEvent::reset, &LayerOpenBoxEvent::endTime},
        {T::AdventurePass, 31, 345600, 432000, &LayerAdventurePass::reset, &LayerAdventurePass::endTime},
    };
    return table;
}

const EventScheduler::StartRule* EventScheduler::ruleOf(EActivitiesType t)
{
    const int index = int(t) - 1;
    const auto& table = startTable();
    return index >= 0 && index < int(table.size()) ? &table[size_t(index)] : nullptr;
}

EActivitiesType EventScheduler::slotType(int slot)
{
    if (slot == 1)
        return T::TreasureWheel;
    if (slot >= 2 && slot <= 7)
        return EActivitiesType(slot - 1);
    return EActivitiesType(slot);
}

namespace
{
/// Each event's running probe, by type.
int secondsLeftOf(EActivitiesType t)
{
    switch (t)
    {
    case T::StarTournament:
        return LayerStarTournamentEvent::getSecondsLeft();
    case T::MonkeyRun:
        return LayerMonkeyRunEvent::getSecondsLeft();
    case T::MagicPair:
        return LayerMagicPairEvent::getSecondsLeft();
    case T::Shell:
        return LayerShellEvent::getSecondsLeft();
    case T::Monopoly:
        return LayerMonopolyEvent::getSecondsLeft();
    case T::Jackpot:
        return SceneJackpot::getSecondsLeft();
    case T::DreamDash:
        return DreamDashLayer::getSecondsLeft();
    case T::TreasureWheel:
        return LayerTreasureWheelSale::getSecondsLeft();
    case T::WishWheel:
        return LayerWishWheelEvent::getSecondsLeft();
    case T::TreasureExpress:
        return LayerTreasureExpressSale::getSecondsLeft();
    case T::MagicalSale:
        return LayerMagicalSale::getSecondsLeft();
    case T::FlowerSale:
        return LayerFlowerSale::getSecondsLeft();
    case T::Jigsaw:
        return LayerJigsawEvent::getSecondsLeft();
    case T::AsiaJourney:
        return LayerAsiaJourneyEvent::getSecondsLeft();
    case T::WonderDeals:
        return LayerWonderDeals::getSecondsLeft();
    case T::CarRace:
        return LayerCarRaceEvent::getSecondsLeft();
    case T::SuperRoulette:
        return LayerSuperRoulette::getSecondsLeft();
    case T::SnowmanRider:
        return LayerSnowmanRiderEvent::getSecondsLeft();
    case T::PandaHome:
        return LayerPandaHome::getSecondsLeft();
    case T::EggSmash:
        return LayerEggSmash::getSecondsLeft();
    case T::PandaMaze:
        return PandaMazeLayer::getSecondsLeft();
    case T::JollySanta:
        return LayerJollySantaEvent::getSecondsLeft();
    case T::DecorateHome:
        return LayerDecorateHomeEvent::getSecondsLeft();
    case T::PandaBingo:
        return LayerPandaBingoEvent::getSecondsLeft();
    case T::OpenBox:
        return LayerOpenBoxEvent::getSecondsLeft();
    case T::AdventurePass:
        return LayerAdventurePass::getSecondsLeft();
    }
    return -1;
}
} // namespace

const std::vector<int>& EventScheduler::configs()
{
    return list().values();
}

void EventScheduler::loadEventConfigs()
{
    list().load();
}

void EventScheduler::saveEventConfigs()
{
    list().save();
}

void EventScheduler::unloadEventConfigs()
{
    list().unload();
}

int EventScheduler::get(EActivitiesConfig i)
{
    return list().get(i);
}

void EventScheduler::set(EActivitiesConfig i, int v)
{
    list().set(i, v);
}

void EventScheduler::change(EActivitiesConfig i, int delta)
{
    if (i < 0 || i >= list().size())
    {
        ENG_LOGW("activities_config: change of index %d outside 0..%d ignored", i, list().size() - 1);
        return;
    }
    list().change(i, delta);
}

int EventScheduler::getEventEndTime(EActivitiesType t)
{
    if (!validType(t))
    {
        ENG_LOGW("activities_config: end time of unknown event type %d read as 0", int(t));
        return 0;
    }
    return list().get(int(t) + kEndTimeOffset);
}

void EventScheduler::setEventEndTime(EActivitiesType t, int end)
{
    if (!validType(t))
    {
        ENG_LOGW("activities_config: end time of unknown event type %d ignored", int(t));
        return;
    }
    list().set(int(t) + kEndTimeOffset, end);
}

int EventScheduler::secondsLeft(EActivitiesType t, int window)
{
    const long long left = static_cast<long long>(getEventEndTime(t)) - getGameTime();
    return left > 0 && left <= window ? int(left) : -1;
}

void EventScheduler::markEventActive(EActivitiesType t)
{
    if (std::find(actives_.begin(), actives_.end(), t) == actives_.end())
        actives_.push_back(t);
}

void EventScheduler::countActiveEvents()
{
    for (int t = 0; t < kTypeCount; ++t)
        if (secondsLeftOf(EActivitiesType(t)) >= 1)
            markEventActive(EActivitiesType(t));
}

bool EventScheduler::tryStartEvent(EActivitiesType t, int minLevel, int duration, int cooldown)
{
    if (!validType(t))
        return false;
    const int type = int(t);
    const long long end = list().get(type + kEndTimeOffset);
    const long long now = getGameTime();
    if (list().get(type) - min_ > 1 || int(actives_.size()) >= kMaxActive || LevelData::level() < minLevel)
        return false;
    if (end != 0 && now - end < cooldown)
    {
        // An end further ahead than the event can run only comes from a clock set back: then the
        // type starts again at once. An end within its run (a type may run longer than its
        // cooldown) is a running event, which is never restarted.
        const bool clockSetBack = end > now && end - now > std::max(duration, cooldown);
        if (!clockSetBack)
            return false;
    }
    const int newEnd = int(now + duration);
    if (const StartRule* rule = ruleOf(t); rule && rule->endTime)
        *rule->endTime = newEnd;
    // The count and the end time reach the store together.
    eng::KeyValueStore::Batch batch;
    list().change(type, 1);
    list().set(type + kEndTimeOffset, newEnd);
    batch.commit();
    return true;
}

std::string_view EventScheduler::typeName(EActivitiesType t)
{
    static constexpr std::string_view kNames[kTypeCount] = {
        "StarTournament", "MonkeyRun",    "MagicPair",       "Shell",        "Monopoly",      "Jackpot",  "DreamDash",
        "TreasureWheel",  "WishWheel",    "TreasureExpress", "MagicalSale",  "FlowerSale",    "Jigsaw",   "AsiaJourney",
        "WonderDeals",    "CarRace",      "SuperRoulette",   "SnowmanRider", "PandaHome",     "EggSmash", "PandaMaze",
        "JollySanta",     "DecorateHome", "PandaBingo",      "OpenBox",      "AdventurePass",
    };
    return validType(t) ? kNames[int(t)] : std::string_view{};
}

std::optional<EActivitiesType> EventScheduler::typeNamed(std::string_view text)
{
    for (int t = 0; t < kTypeCount; ++t)
        if (typeName(EActivitiesType(t)) == text || std::to_string(t) == text)
            return EActivitiesType(t);
    return std::nullopt;
}

int EventScheduler::runningSecondsLeft(EActivitiesType t)
{
    return validType(t) ? secondsLeftOf(t) : -1;
}

EventScheduler::StartNow EventScheduler::startNow(EActivitiesType t)
{
    if (!validType(t))
        return StartNow::Unknown;
    if (runningSecondsLeft(t) >= 1)
        return StartNow::Running;
    if (t == T::StarTournament)
    {
        // As tick() starts it: the count, then the tournament's reset, which sets its end time.
        eng::KeyValueStore::Batch batch;
        list().change(0, 1);
        LayerStarTournamentEvent::reset();
        batch.commit();
        markEventActive(t);
        return StartNow::Started;
    }
    int running = 0;
    for (int other = 1; other < kTypeCount; ++other)
        running += runningSecondsLeft(EActivitiesType(other)) >= 1 ? 1 : 0;
    if (running >= kMaxActive)
        return StartNow::TooManyRun;
    const StartRule* rule = ruleOf(t);
    const int newEnd = int(getGameTime() + rule->duration);
    eng::KeyValueStore::Batch batch;
    if (rule->endTime)
        *rule->endTime = newEnd;
    list().change(int(t), 1);
    list().set(int(t) + kEndTimeOffset, newEnd);
    if (rule->start)
        rule->start();
    batch.commit();
    markEventActive(t);
    return StartNow::Started;
}

bool EventScheduler::endNow(EActivitiesType t)
{
    if (!validType(t))
        return false;
    const int now = int(getGameTime());
    if (const StartRule* rule = ruleOf(t); rule && rule->endTime)
        *rule->endTime = now;
    setEventEndTime(t, now);
    actives_.erase(std::remove(actives_.begin(), actives_.end(), t), actives_.end());
    return true;
}

void EventScheduler::tick()
{
    // The clock's second is read once, so the scan goes round the 26 slots exactly once even when
    // the second changes during it.
    const int second = getSec();
    for (int i = 0; i < kTypeCount; ++i)
    {
        const EActivitiesType t = slotType((second + i) % kTypeCount);
        if (t == T::StarTournament)
        {
            if (LayerStarTournamentEvent::tryStart())
            {
                list().change(0, 1);
                markEventActive(t);
                LayerStarTournamentEvent::reset();
            }
            continue;
        }
        const StartRule* rule = ruleOf(t);
        if (rule && tryStartEvent(t, rule->minLevel, rule->duration, rule->cooldown))
        {
            markEventActive(t);
            if (rule->start)
                rule->start();
        }
    }
}

void EventScheduler::init()
{
    actives_.clear();
    loadEventConfigs();
    max_ = 0;
    for (int t = 0; t < kTypeCount; ++t)
        max_ = std::max(max_, list().get(t));
    min_ = max_;
    for (int t = 0; t < kTypeCount; ++t)
        min_ = std::min(min_, list().get(t));
    if (max_ - min_ > kMaxCountSpread)
    {
        min_ = max_ - kMaxCountSpread;
        for (int t = 0; t < kTypeCount; ++t)
            if (list().get(t) < min_)
                list().set(t, min_);
    }
    countActiveEvents();
    tick();
}
