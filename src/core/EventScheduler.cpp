/*
 * Starts timed events in turn, keeping their counts and end times in one stored list and their
 * rules in tables filled by registration. init() loads the list, derives the count bounds,
 * collects the types already running and then lets tick() scan for starts, which relies on those
 * bounds and that collection. tryStartEvent() checks and records a start, while its caller marks
 * the type and calls the event's start function. startNow() and endNow() work outside the scan but
 * write the same list.
 */
#include "src/core/EventScheduler.h"

#include "src/core/GameUtils.h"
#include "src/core/PlayerLevel.h"
#include "src/core/StarList.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <array>
#include <optional>

std::vector<EActivitiesType> EventScheduler::actives_;
// Both bounds are snapshots taken by init(); starts made afterwards raise the stored counts but
// not these.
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

namespace
{
/// The rules of the types 1..25 by type - 1, as the events registered them.
std::array<std::optional<EventScheduler::StartRule>, EventScheduler::kTypeCount - 1>& rules()
{
    // The table is created on the first call, so a registration that runs during static
    // initialization finds it ready.
    static std::array<std::optional<EventScheduler::StartRule>, EventScheduler::kTypeCount - 1> table;
    return table;
}

std::optional<EventScheduler::TournamentRule>& tournament()
{
    static std::optional<EventScheduler::TournamentRule> rule;
    return rule;
}
} // namespace

void EventScheduler::registerEvent(const StartRule& rule)
{
    // Type 0 gives index -1 and is refused here, since the tournament has its own rule; type 25
    // gives 24, the last row.
    const int index = int(rule.type) - 1;
    if (index < 0 || index >= int(rules().size()) || rules()[size_t(index)])
    {
        ENG_LOGE("start rule of event type %d refused: outside 1..25 or registered twice", int(rule.type));
        return;
    }
    rules()[size_t(index)] = rule;
}

void EventScheduler::registerTournament(const TournamentRule& rule)
{
    if (tournament())
    {
        ENG_LOGE("start rule of the star tournament registered twice; the first is kept");
        return;
    }
    tournament() = rule;
}

const EventScheduler::StartRule* EventScheduler::ruleOf(EActivitiesType t)
{
    const int index = int(t) - 1;
    if (index < 0 || index >= int(rules().size()) || !rules()[size_t(index)])
        return nullptr;
    return &*rules()[size_t(index)];
}

// Moves type 7 ahead of types 1 to 6: slot 1 gives 7, slot 2 gives 1, slot 7 gives 6, and slot 8
// gives 8 again. The mapping must stay one-to-one over 0..25, or a scan would skip one type and
// try another twice.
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
/// Each event's running probe, by type; -1 for a type no feature registered.
int secondsLeftOf(EActivitiesType t)
{
    if (t == T::StarTournament)
        return tournament() && tournament()->secondsLeft ? tournament()->secondsLeft() : -1;
    const EventScheduler::StartRule* rule = EventScheduler::ruleOf(t);
    return rule && rule->secondsLeft ? rule->secondsLeft() : -1;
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
    // Subtracting in 64 bits keeps extreme stored values from overflowing. With window 3600 and
    // game time 2000, an end of 5000 gives 3000, while an end of 9000 lies 7000 ahead and gives
    // -1.
    const long long left = static_cast<long long>(getEventEndTime(t)) - getGameTime();
    return left > 0 && left <= window ? int(left) : -1;
}

void EventScheduler::markEventActive(EActivitiesType t)
{
    // The size of actives_ is compared with kMaxActive, so a type marked twice would use up two
    // places.
    if (std::find(actives_.begin(), actives_.end(), t) == actives_.end())
        actives_.push_back(t);
}

void EventScheduler::countActiveEvents()
{
    for (int t = 0; t < kTypeCount; ++t)
        if (secondsLeftOf(EActivitiesType(t)) >= 1)
            markEventActive(EActivitiesType(t));
}

// Checks the rules and records the start, but neither marks the type active nor calls its start
// function; tick() does both on true.
bool EventScheduler::tryStartEvent(EActivitiesType t, int minLevel, int duration, int cooldown)
{
    if (!validType(t))
        return false;
    const int type = int(t);
    const long long end = list().get(type + kEndTimeOffset);
    const long long now = getGameTime();
    // A type may be at most one start ahead of the lowest count: with min_ 3, counts 3 and 4 may
    // start and 5 must wait.
    if (list().get(type) - min_ > 1 || int(actives_.size()) >= kMaxActive || PlayerLevel::level() < minLevel)
        return false;
    // An end of 0 means never started and skips the cooldown. With duration 100, cooldown 300 and
    // end 1000, game time 1200 is refused and 1300 passes. At game time 500 the end lies 500
    // ahead, more than the larger of the two, so the type starts.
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
    // The text must match exactly: "7" finds type 7, but "07" and an empty text find nothing.
    for (int t = 0; t < kTypeCount; ++t)
        if (typeName(EActivitiesType(t)) == text || std::to_string(t) == text)
            return EActivitiesType(t);
    return std::nullopt;
}

int EventScheduler::runningSecondsLeft(EActivitiesType t)
{
    return validType(t) ? secondsLeftOf(t) : -1;
}

// The refusals all come before the first write, so a refused call leaves list, cached end time and
// actives_ as they were.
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
        if (tournament())
            tournament()->reset();
        batch.commit();
        markEventActive(t);
        return StartNow::Started;
    }
    int running = 0;
    // The probes are asked instead of actives_, so events that ended since init() no longer count.
    // Type 0 is left out.
    for (int other = 1; other < kTypeCount; ++other)
        running += runningSecondsLeft(EActivitiesType(other)) >= 1 ? 1 : 0;
    if (running >= kMaxActive)
        return StartNow::TooManyRun;
    const StartRule* rule = ruleOf(t);
    if (!rule)
        return StartNow::Unknown;
    const int newEnd = int(getGameTime() + rule->duration);
    eng::KeyValueStore::Batch batch;
    if (rule->endTime)
        *rule->endTime = newEnd;
    list().change(int(t), 1);
    list().set(int(t) + kEndTimeOffset, newEnd);
    // The new end time is already cached and listed when the event's start function runs.
    if (rule->start)
        rule->start();
    batch.commit();
    markEventActive(t);
    return StartNow::Started;
}

// Cached and stored end must change together, as an event may read either. With the end at now,
// secondsLeft() gives -1, and the cooldown counts from this moment.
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
        // At second 59 the scan begins at slot 7, which is type 6, goes on to slot 25 and wraps to
        // slot 0. The starting point matters because early types can take the last free places.
        const EActivitiesType t = slotType((second + i) % kTypeCount);
        if (t == T::StarTournament)
        {
            // The tournament is not held back by kMaxActive, but once marked it fills a place that
            // tryStartEvent() counts.
            if (tournament() && tournament()->tryStart())
            {
                list().change(0, 1);
                markEventActive(t);
                tournament()->reset();
            }
            continue;
        }
        const StartRule* rule = ruleOf(t);
        if (rule && tryStartEvent(t, rule->minLevel, rule->duration, rule->cooldown))
        {
            // Marking at once lets the rest of this scan see the place as taken.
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
    // With counts from 3 to 12, min_ becomes 7 and lower counts are raised to 7. Otherwise types
    // far ahead would wait until those far behind had caught up.
    if (max_ - min_ > kMaxCountSpread)
    {
        min_ = max_ - kMaxCountSpread;
        for (int t = 0; t < kTypeCount; ++t)
            if (list().get(t) < min_)
                list().set(t, min_);
    }
    // Running types must be collected before tick(), or its limit would ignore them and too many
    // could start.
    countActiveEvents();
    tick();
}
