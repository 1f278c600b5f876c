#include "src/cardgame/LevelData.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/events/LayerEggSmash.h"
#include "src/events/SceneJackpot.h"
#include "src/minigames/LayerShellEvent.h"
#include "src/minigames/LayerStarTournamentEvent.h"
#include "src/runner/LayerMonkeyRunEvent.h"
#include "tests/core/StoreTestSupport.h"

#include "engine/base/Clock.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace
{

using T = EActivitiesType;

class EventSchedulerTest : public store_test::StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        EventScheduler::unloadEventConfigs();
    }
    void TearDown() override
    {
        EventScheduler::unloadEventConfigs();
        StoreTest::TearDown();
    }

    /// Stores a list of `size` entries built from the given (index, value) pairs.
    void storeList(std::vector<std::pair<int, int>> entries, int size = EventScheduler::kConfigCount)
    {
        std::vector<int> values(size_t(size), 0);
        for (auto [i, v] : entries)
            values[size_t(i)] = v;
        store().setString("activities_config", StarList::format(values));
        EventScheduler::unloadEventConfigs();
    }
    static int endOf(T t) { return EventScheduler::getEventEndTime(t); }
    static int countOf(T t) { return EventScheduler::get(int(t)); }
    static bool running(T t) { return EventScheduler::secondsLeft(t, 1 << 30) >= 1; }
};

TEST_F(EventSchedulerTest, EveryTypeHasOneSlotAndOneWellFormedRule)
{
    std::set<int> slots;
    std::set<const int*> endTimes;
    for (int slot = 0; slot < 26; ++slot)
        slots.insert(int(EventScheduler::slotType(slot)));
    EXPECT_EQ(slots.size(), 26u);
    EXPECT_EQ(*slots.begin(), 0);
    EXPECT_EQ(*slots.rbegin(), 25);
    EXPECT_EQ(EventScheduler::ruleOf(T::StarTournament), nullptr);
    for (int t = 1; t < 26; ++t)
    {
        SCOPED_TRACE(t);
        const EventScheduler::StartRule* rule = EventScheduler::ruleOf(T(t));
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(int(rule->type), t);
        EXPECT_GT(rule->duration, 0);
        EXPECT_GT(rule->cooldown, 0);
        EXPECT_GE(rule->minLevel, 26);
        EXPECT_EQ(rule->start == nullptr, t == int(T::Jackpot));
        ASSERT_NE(rule->endTime, nullptr);
        EXPECT_NE(rule->secondsLeft, nullptr);
        endTimes.insert(rule->endTime);
    }
    EXPECT_EQ(endTimes.size(), 25u);
    // A second row of a type (two features claiming one type) keeps the first.
    const EventScheduler::StartRule before = *EventScheduler::ruleOf(T::Jackpot);
    EventScheduler::registerEvent({T::Jackpot, 1, 1, 1, nullptr, nullptr, nullptr});
    EXPECT_EQ(EventScheduler::ruleOf(T::Jackpot)->endTime, before.endTime);
    EXPECT_EQ(EventScheduler::ruleOf(T::Jackpot)->minLevel, before.minLevel);
}

TEST_F(EventSchedulerTest, NewPlayerAtLevel26StartsOnlyTheJackpot)
{
    LevelData::setLevel(26);
    EventScheduler::init();
    const int now = getGameTime();

    EXPECT_EQ(EventScheduler::actives(), std::vector<T>{T::Jackpot});
    EXPECT_EQ(endOf(T::Jackpot), now + 172800);
    EXPECT_EQ(SceneJackpot::endTime, now + 172800);
    EXPECT_GT(SceneJackpot::getSecondsLeft(), 0);
    EXPECT_EQ(countOf(T::Jackpot), 1);
    // The whole padded list is written back.
    EXPECT_EQ(int(splitString(store().getString("activities_config"), "*", false).size()), 202);
}

TEST_F(EventSchedulerTest, FreshPlayerAtLevel31StartsTheFirstFourOfTheScanAndTheTournament)
{
    LevelData::setLevel(31);
    // 12:00:00: the scan begins at slot 0 (the tournament, which takes one of the four places),
    // then slot 1 (type 7), then slots 2.. (types 1..6), type 1 needing level 10001.
    EventScheduler::init();
    const int now = getGameTime();

    EXPECT_EQ(EventScheduler::actives(), (std::vector<T>{T::StarTournament, T::TreasureWheel, T::MagicPair, T::Shell}));
    for (T t : {T::TreasureWheel, T::MagicPair, T::Shell})
    {
        const EventScheduler::StartRule* rule = EventScheduler::ruleOf(t);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(endOf(t), now + rule->duration) << int(t);
        EXPECT_EQ(*rule->endTime, now + rule->duration) << int(t);
        EXPECT_EQ(countOf(t), 1) << int(t);
    }
    EXPECT_EQ(countOf(T::StarTournament), 1);
    // The tournament ends the seconds past since local midnight after its start (12:00:00 here).
    EXPECT_EQ(endOf(T::StarTournament), now + getHourOfDay() * 3600 + currentMinute() * 60 + getSec());
    EXPECT_EQ(store().getInt("tournament_idx"), 1);
    EXPECT_EQ(store().getInt("shell_floor"), -1); // the shell event's start operation ran
    EXPECT_EQ(countOf(T::Monopoly), 0);

    // The next visit finds four running and starts nothing more.
    eng::Clock::advance(60);
    EventScheduler::init();
    EXPECT_EQ(EventScheduler::actives().size(), 4u);
    EXPECT_EQ(countOf(T::Monopoly), 0);
    EXPECT_EQ(countOf(T::Jackpot), 0);
}

TEST_F(EventSchedulerTest, FourRunningBlockEveryTypeButTheTournament)
{
    LevelData::setLevel(40);
    const int now = getGameTime();
    // Types 8, 9, 11 and 12 run (each within its duration of 86400 s).
    storeList({{101 + 8, now + 100}, {101 + 9, now + 100}, {101 + 11, now + 100}, {101 + 12, now + 100}});
    EventScheduler::init();
    EXPECT_EQ(EventScheduler::actives(),
              (std::vector<T>{T::WishWheel, T::TreasureExpress, T::FlowerSale, T::Jigsaw, T::StarTournament}));
    for (int t = 1; t < 26; ++t)
        EXPECT_EQ(countOf(T(t)), 0) << t;
    EXPECT_EQ(countOf(T::StarTournament), 1);
}

// The host's start and end of a type, for trying an event without waiting for its turn.
TEST_F(EventSchedulerTest, StartNowStartsAtOnceAndEveryRefusalChangesNothing)
{
    LevelData::setLevel(1); // below every type's level: only a start from outside runs one
    const int now = getGameTime();
    ASSERT_EQ(EventScheduler::startNow(T::Shell), EventScheduler::StartNow::Started);
    EXPECT_EQ(endOf(T::Shell), now + 259200);
    EXPECT_EQ(LayerShellEvent::endTime, now + 259200);
    EXPECT_EQ(countOf(T::Shell), 1);
    EXPECT_EQ(store().getInt("shell_floor"), -1); // its start operation ran
    EXPECT_EQ(EventScheduler::runningSecondsLeft(T::Shell), 259200);

    store().setInt("shell_floor", 3);
    for (T t : {T::MagicPair, T::Monopoly, T::Jackpot})
        ASSERT_EQ(EventScheduler::startNow(t), EventScheduler::StartNow::Started) << int(t);
    const std::string before = store().getString("activities_config");
    const struct
    {
        T type;
        EventScheduler::StartNow refusal;
    } refused[] = {
        {T::Shell, EventScheduler::StartNow::Running},      // runs already: its progress is kept
        {T::CarRace, EventScheduler::StartNow::TooManyRun}, // a fifth among 1..25
        {T(26), EventScheduler::StartNow::Unknown},
        {T(-1), EventScheduler::StartNow::Unknown},
    };
    for (const auto& c : refused)
    {
        EXPECT_EQ(EventScheduler::startNow(c.type), c.refusal) << int(c.type);
        EXPECT_EQ(store().getString("activities_config"), before) << int(c.type);
    }
    EXPECT_EQ(store().getInt("shell_floor"), 3);
    EXPECT_EQ(countOf(T::CarRace), 0);
    EXPECT_EQ(EventScheduler::runningSecondsLeft(T::CarRace), -1);

    // The tournament is not one of the four; an ended type makes room for another.
    EXPECT_EQ(EventScheduler::startNow(T::StarTournament), EventScheduler::StartNow::Started);
    EXPECT_TRUE(EventScheduler::endNow(T::Shell));
    EXPECT_EQ(endOf(T::Shell), now);
    EXPECT_LT(EventScheduler::runningSecondsLeft(T::Shell), 1);
    EXPECT_EQ(EventScheduler::startNow(T::CarRace), EventScheduler::StartNow::Started);
    EXPECT_FALSE(EventScheduler::endNow(T(26)));

    // Types by name or number.
    EXPECT_EQ(EventScheduler::typeNamed("Jackpot"), T::Jackpot);
    EXPECT_EQ(EventScheduler::typeNamed("25"), T::AdventurePass);
    EXPECT_EQ(EventScheduler::typeNamed("0"), T::StarTournament);
    for (const char* bad : {"26", "-1", "jackpot", "", "5x"})
        EXPECT_EQ(EventScheduler::typeNamed(bad), std::nullopt) << bad;
}

TEST_F(EventSchedulerTest, InitLiftsTheLaggardsAndTheBalanceRuleHolds)
{
    LevelData::setLevel(40);
    std::vector<std::pair<int, int>> counts;
    for (int t = 0; t < 26; ++t)
        counts.push_back({t, t == 0 ? 9 : 3});
    counts[14].second = 6; // type 14 is two ahead of the lifted minimum
    counts[13].second = 5; // type 13 one ahead
    storeList(counts);
    // At second 13 the scan begins with types 13, 14, 15 ...
    eng::Clock::setSimulated(eng::Clock::fromLocal(2026, 6, 15, 12, 0, 13));
    EventScheduler::init();

    EXPECT_EQ(EventScheduler::maxCount(), 9);
    EXPECT_EQ(EventScheduler::minCount(), 4);
    const auto stored = StarList::parse(store().getString("activities_config"), 202).values;
    EXPECT_EQ(stored[14], 6); // could not start
    EXPECT_EQ(stored[13], 6); // count 5 - min 4 = 1 may start
    EXPECT_EQ(stored[15], 5); // so the scan went on to 15, 16, 17
    EXPECT_EQ(stored[17], 5);
    for (int t : {1, 2, 3, 4, 5, 6, 8, 25})
        EXPECT_GE(stored[size_t(t)], 4) << t;
    EXPECT_EQ(stored[1], 4); // never startable, lifted only
}

TEST_F(EventSchedulerTest, RunningEventsAreNeverRestartedAndASetBackClockRestartsAtOnce)
{
    LevelData::setLevel(40);
    struct Case
    {
        T type;
        int endFromNow; // stored end time relative to now
        bool starts;
    };
    // type, end relative to now, starts?
    constexpr std::array cases = {
        Case{T::WishWheel, 100, false},     // running
        Case{T::WishWheel, 500000, true},   // far beyond its run and cooldown: clock set back
        Case{T::WishWheel, -432000, true},  // cooldown over exactly
        Case{T::WishWheel, -431999, false}, // one second short
        Case{T::WishWheel, 0, false},       // just ended
        Case{T::PandaMaze, 500000, false},  // runs 777600 s, longer than its cooldown: still running
        Case{T::PandaMaze, 777600, false},  // started this second
        Case{T::PandaMaze, 777601, true},   // beyond any run: clock set back
        Case{T::PandaHome, 600000, false},  // runs 604800 s
        Case{T::OpenBox, 500000, false},    // runs 518400 s
        Case{T::MagicPair, -691199, false}, // its own cooldown of 691200 s
        Case{T::MagicPair, -691200, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " end " << c.endFromNow);
        // The scan begins at the type's own slot, so it is the first asked.
        const int slot = c.type == T::MagicPair ? 3 : int(c.type);
        eng::Clock::setSimulated(eng::Clock::fromLocal(2026, 6, 15, 12, 0, slot));
        const int now = getGameTime();
        storeList({{101 + int(c.type), now + c.endFromNow}});
        EventScheduler::init();
        EXPECT_EQ(countOf(c.type), c.starts ? 1 : 0);
        const int expectedEnd = c.starts ? now + EventScheduler::ruleOf(c.type)->duration : now + c.endFromNow;
        EXPECT_EQ(endOf(c.type), expectedEnd);
    }
}

TEST_F(EventSchedulerTest, StoredListsOfAnyLengthAndBadIndicesAreHandledQuietly)
{
    storeList({{249, 7}, {5, 2}}, 250);
    EXPECT_EQ(EventScheduler::configs().size(), 250u);
    EXPECT_EQ(EventScheduler::get(249), 7);
    EventScheduler::saveEventConfigs();
    EXPECT_EQ(splitString(store().getString("activities_config"), "*", false).size(), 250u);

    store().setString("activities_config", "17");
    EventScheduler::loadEventConfigs();
    EXPECT_EQ(EventScheduler::configs(), std::vector<int>(202, 0)); // one field reads as nothing
    store().setString("activities_config", "3*x*-2");
    EventScheduler::loadEventConfigs();
    EXPECT_EQ(EventScheduler::get(0), 3);
    EXPECT_EQ(EventScheduler::get(1), 0);
    EXPECT_EQ(EventScheduler::get(2), -2);
    EXPECT_EQ(EventScheduler::configs().size(), 202u);

    const std::string before = store().getString("activities_config");
    EXPECT_EQ(EventScheduler::get(-1), 0);
    EXPECT_EQ(EventScheduler::get(202), 0);
    EventScheduler::set(202, 5);
    EventScheduler::change(-3, 5);
    EXPECT_EQ(EventScheduler::getEventEndTime(EActivitiesType(26)), 0);
    EventScheduler::setEventEndTime(EActivitiesType(-1), 9);
    EXPECT_EQ(EventScheduler::configs().size(), 202u);
    EXPECT_EQ(store().getString("activities_config"), before);
    EXPECT_TRUE(logContains("outside"));
}

TEST_F(EventSchedulerTest, TheStarTournamentKeepsItsOwnStartRule)
{
    struct Case
    {
        int level;
        int endFromNow; // 0 for no end stored
        bool starts;
    };
    // level, end relative to now (0: none), starts?
    constexpr std::array cases = {
        Case{30, 0, false},      Case{31, 0, true},       Case{31, -172799, false},
        Case{31, -172800, true}, Case{31, 172800, false}, Case{31, 172801, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " end " << c.endFromNow);
        LevelData::setLevel(c.level);
        storeList({{101, c.endFromNow == 0 ? 0 : getGameTime() + c.endFromNow}});
        EXPECT_EQ(LayerStarTournamentEvent::tryStart(), c.starts);
    }
}

// A year of map visits, twice a day at changing seconds, with the level rising from 20. Every
// start the scheduler makes is checked against its table, and the store is reopened from its file
// now and then.
TEST_F(EventSchedulerTest, AYearOfDailyVisitsKeepsEveryRule)
{
    storage_test::TempDir dir;
    const std::string file = dir.file("save.db");
    ASSERT_TRUE(store().open(file));
    EventScheduler::unloadEventConfigs();

    const int64_t first = eng::Clock::fromLocal(2026, 3, 1, 9, 0, 7);
    std::array<int, 26> lastEnd{};
    std::array<int, 26> lastCount{};
    int starts = 0, tournaments = 0;
    for (int day = 0; day < 366; ++day)
    {
        LevelData::setLevel(20 + day);
        for (int visit = 0; visit < 2; ++visit)
        {
            eng::Clock::setSimulated(first + int64_t(day) * 86400 + visit * (11 * 3600 + 13 * (day % 5)));
            const int now = getGameTime();
            const int level = LevelData::level();
            EventScheduler::init();

            int runningEvents = 0;
            for (int t = 0; t < 26; ++t)
            {
                SCOPED_TRACE(testing::Message() << "day " << day << " type " << t);
                const int count = countOf(T(t));
                const int end = endOf(T(t));
                if (t >= 1 && running(T(t)))
                    ++runningEvents;
                if (end == lastEnd[size_t(t)])
                {
                    // Not started: the count stays, or init lifted it to the least count.
                    if (count != lastCount[size_t(t)])
                    {
                        EXPECT_EQ(count, EventScheduler::minCount());
                    }
                }
                else if (t == 0)
                {
                    ++tournaments;
                    EXPECT_GE(level, 31);
                    EXPECT_TRUE(lastEnd[0] == 0 || now - lastEnd[0] > 172799);
                    EXPECT_EQ(end, now + getHourOfDay() * 3600 + currentMinute() * 60 + getSec());
                }
                else
                {
                    ++starts;
                    const EventScheduler::StartRule* rule = EventScheduler::ruleOf(T(t));
                    EXPECT_GE(level, rule->minLevel);
                    EXPECT_EQ(end, now + rule->duration);
                    EXPECT_TRUE(lastEnd[size_t(t)] == 0 || now - lastEnd[size_t(t)] >= rule->cooldown);
                    // Started at most once more than the least started type (its count before
                    // the start, after any lift).
                    EXPECT_LE(count - 1 - EventScheduler::minCount(), 1);
                    EXPECT_GE(count, lastCount[size_t(t)] + 1);
                }
                lastCount[size_t(t)] = count;
                lastEnd[size_t(t)] = end;
            }
            EXPECT_LE(runningEvents, EventScheduler::kMaxActive) << "day " << day;
            EXPECT_FALSE(running(T::MonkeyRun));
        }
        if (day % 61 == 60)
        {
            // Reopened from the file, every end time reads as before.
            store().close();
            ASSERT_TRUE(store().open(file));
            StarList::unloadAll();
            EventScheduler::unloadEventConfigs();
            for (int t = 0; t < 26; ++t)
                EXPECT_EQ(endOf(T(t)), lastEnd[size_t(t)]) << "day " << day << " type " << t;
        }
    }
    // The rotation really ran: many starts, types of every kind, the tournament every few days.
    EXPECT_GT(starts, 60);
    EXPECT_GT(tournaments, 50);
    for (int t = 2; t < 26; ++t)
        EXPECT_GT(lastCount[size_t(t)], 0) << t;
    store().openInMemory();
}

} // namespace
