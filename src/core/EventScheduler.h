#pragma once
// The clock of the timed side events: which of the 26 event types start, when they end, and how
// often each was started, in one star-joined list under "activities_config". No screen, no timer:
// the main map scene calls init() each time it is built. The events fill the start rules.

#include <optional>
#include <string_view>
#include <vector>

enum class EActivitiesType : int
{
    StarTournament = 0,
    MonkeyRun = 1,
    MagicPair = 2,
    Shell = 3,
    Monopoly = 4,
    Jackpot = 5,
    DreamDash = 6,
    TreasureWheel = 7,
    WishWheel = 8,
    TreasureExpress = 9,
    MagicalSale = 10,
    FlowerSale = 11,
    Jigsaw = 12,
    AsiaJourney = 13,
    WonderDeals = 14,
    CarRace = 15,
    SuperRoulette = 16,
    SnowmanRider = 17,
    PandaHome = 18,
    EggSmash = 19,
    PandaMaze = 20,
    JollySanta = 21,
    DecorateHome = 22,
    PandaBingo = 23,
    OpenBox = 24,
    AdventurePass = 25,
};

/// An index into the scheduler's list: type t's start count at t, its end time at t + 101.
using EActivitiesConfig = int;

class EventScheduler
{
public:
    static constexpr int kTypeCount = 26;
    static constexpr int kEndTimeOffset = 101;
    static constexpr int kConfigCount = 202;
    /// At most this many of the types 1..25 run at once.
    static constexpr int kMaxActive = 4;
    /// The spread of start counts init() allows.
    static constexpr int kMaxCountSpread = 5;

    /// One row of the start table: what a type needs to start and what starting it calls. Each
    /// event fills its type's row from its feature's registration at launch.
    struct StartRule
    {
        EActivitiesType type;
        int minLevel;
        int duration;         // seconds from the start to the end time
        int cooldown;         // seconds after the previous end
        void (*start)();      // the event's start operation; null for none
        int* endTime;         // the event class's cached end time
        int (*secondsLeft)(); // the event's running probe: below 1 while it does not run
    };
    /// The star tournament (type 0) keeps its own start check and its own reset.
    struct TournamentRule
    {
        bool (*tryStart)();
        void (*reset)();
        int (*secondsLeft)();
    };
    /// Fills the row of a type 1..25; a type outside or a second row of a type is refused (logged).
    static void registerEvent(const StartRule& rule);
    static void registerTournament(const TournamentRule& rule);
    /// The rule of a type 1..25; null for type 0, an index outside the table or a type no
    /// feature registered.
    static const StartRule* ruleOf(EActivitiesType t);
    /// Scan slot -> type: slot 0 type 0, slot 1 type 7, slots 2..7 types 1..6, then each its own.
    static EActivitiesType slotType(int slot);

    /// Rebuilds the state of this visit and starts what is due.
    static void init();
    /// Type t's end time in game seconds; 0 when never started (or t is out of range).
    static int getEventEndTime(EActivitiesType t);
    /// Stores a new end time of t (saved only when it differs).
    static void setEventEndTime(EActivitiesType t, int end);
    /// Seconds until t ends when 0 < left <= window, else -1: every event's getSecondsLeft.
    static int secondsLeft(EActivitiesType t, int window);

    /// Plain access to any entry; an index outside the list reads 0 and changes nothing (logged).
    static int get(EActivitiesConfig i);
    static void set(EActivitiesConfig i, int v);
    static void change(EActivitiesConfig i, int delta);

    static bool tryStartEvent(EActivitiesType t, int minLevel, int duration, int cooldown);
    static void markEventActive(EActivitiesType t);
    static void countActiveEvents();
    static void tick();
    static void loadEventConfigs();
    static void saveEventConfigs();
    /// Forgets the loaded list; the next access reads the store again (after it was replaced).
    static void unloadEventConfigs();

    /// The type's name as the enum spells it ("Jackpot"); "" outside 0..25.
    static std::string_view typeName(EActivitiesType t);
    /// The type of that name, or of that number 0..25; none for anything else.
    static std::optional<EActivitiesType> typeNamed(std::string_view text);
    /// Seconds left of a running type by its event's own probe; below 1 while it does not run.
    static int runningSecondsLeft(EActivitiesType t);

    enum class StartNow
    {
        Started,
        Unknown,    // not a type 0..25
        Running,    // it runs already
        TooManyRun, // kMaxActive of the types 1..25 run already
    };
    /// Starts t at once as tick() starts it, leaving out its level, cooldown and count rules (for
    /// trying an event without waiting for its turn): its start operation, its end time and its
    /// start count are written in one batch. A refusal changes nothing.
    static StartNow startNow(EActivitiesType t);
    /// Ends a type at the game time now: its end time becomes now. False outside 0..25.
    static bool endNow(EActivitiesType t);

    /// The types counted as running during this visit, in the order they were marked.
    static const std::vector<EActivitiesType>& actives() { return actives_; }
    static int minCount() { return min_; }
    static int maxCount() { return max_; }
    /// The list as loaded (loading it first when empty).
    static const std::vector<int>& configs();

private:
    static std::vector<EActivitiesType> actives_;
    static int min_;
    static int max_;
};
