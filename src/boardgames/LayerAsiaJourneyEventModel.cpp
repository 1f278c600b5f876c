// The dice journey's model: the statics of LayerAsiaJourneyEvent over the stored list, the task
// rules, and the move plan over the cells' kinds.

#include "src/boardgames/LayerAsiaJourneyEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace
{

// Positions in the stored list, so renumbering one makes saved values read as something else. Two
// runs of eight must stay unbroken: kBuildings + b covers 7..14, where b = 7 lands on kFinal, and
// kBonusDeadlines + b covers 21..28.
enum Index : int
{
    kTickets = 0,
    kDice = 1,
    kFace = 2,
    kGuideStep = 3,
    kPosition = 4,
    kExtraCoinsEnd = 5,
    kSuperDiceEnd = 6,
    kBuildings = 7,
    kFinal = 14,
    kPot = 15,
    kTaskDeadline = 16,
    kTaskKind = 17,
    kTaskTarget = 18,
    kTaskProgress = 19,
    kTasksClaimed = 20,
    kBonusDeadlines = 21,
    kTaskGuide = 29,
    kBalloonGuide = 30,
    kShownAt = 31,
};

// Built on the first call, then shared by all the statics below, which reach the list through it
// or through configs().
TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::AsiaJourney, LayerAsiaJourneyEvent::kWindow,
                             LayerAsiaJourneyEvent::endTime,
                             {.key = "asiajourney_config",
                              .count = LayerAsiaJourneyEvent::kConfigCount,
                              .ticketsSlot = kTickets,
                              .guideSlot = kGuideStep,
                              .shownSlot = kShownAt});
    return s;
}

StarList& configs()
{
    return state().list();
}

constexpr int kStartDice = 2;
constexpr int kStartFace = 7;
constexpr int kPopupPause = 1200;
constexpr int kModeSeconds = 1800;

/// a + b held to 0..INT_MAX.
int floored(int a, int b)
{
    // Adding in 64 bits keeps a large sum from wrapping: INT_MAX + 3,600 is held at INT_MAX
    // instead of turning negative.
    return int(std::clamp<long long>(static_cast<long long>(a) + b, 0, INT_MAX));
}

/// end - now when it lies in 1..max, else 0.
int leftWithin(int end, int max)
{
    // A deadline further off than max, as after the clock is set back, counts as 0 just like one
    // that has passed.
    const long long left = static_cast<long long>(end) - getGameTime();
    return left >= 1 && left <= max ? int(left) : 0;
}

// A mode with 500 s left ends 2,300 s from now; one that has lapsed or never ran ends 1,800 s from
// now.
int extended(int end)
{
    const int now = getGameTime();
    return now < end ? floored(end, kModeSeconds) : floored(now, kModeSeconds);
}

// Guards the slot sums, with 7 allowed as the final building. Without it b = 8 would reach slot
// 15, the pot, for progress and slot 29, the task guide, for a deadline.
bool validBuilding(int b, const char* op)
{
    if (b >= 0 && b <= LayerAsiaJourneyEvent::kBuildings)
        return true;
    ENG_LOGW("asia journey: %s of building %d ignored", op, b);
    return false;
}

// Callers set the list entries first, so a listener that reads the task back finds the new values.
void notifyTask()
{
    eng::Notifications::instance().post("aisa_task_changed");
}

} // namespace

int LayerAsiaJourneyEvent::endTime = 0;

void LayerAsiaJourneyEvent::loadConfigs()
{
    configs().load();
}

void LayerAsiaJourneyEvent::saveConfigs()
{
    configs().save();
}

void LayerAsiaJourneyEvent::unloadConfigs()
{
    configs().unload();
}

int LayerAsiaJourneyEvent::getConfig(int index)
{
    return configs().get(index);
}

int LayerAsiaJourneyEvent::getSecondsLeft()
{
    return state().secondsLeft();
}

void LayerAsiaJourneyEvent::reset()
{
    // A new run starts from zeros; the bought modes and the guide progress outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    fresh[kDice] = kStartDice;
    fresh[kFace] = kStartFace;
    eng::KeyValueStore::Batch batch;
    state().restart(std::move(fresh), {kExtraCoinsEnd, kSuperDiceEnd, kTaskGuide, kBalloonGuide});
    // Has to follow the restart: it copies the current list and changes only the task slots, and
    // an earlier task would be overwritten by the zeros.
    renewTask();
    batch.commit();
}

bool LayerAsiaJourneyEvent::shouldShowPopup()
{
    if (static_cast<long long>(getGameTime()) - state().popupShownAt() <= kPopupPause)
        return false;
    // Tickets count without being converted: 12 tickets and no dice make 3 and pass, while 11
    // tickets and one die make 1 and do not.
    return pendingDice() > 1;
}

void LayerAsiaJourneyEvent::markPopupShown()
{
    state().markPopupShown();
}

int LayerAsiaJourneyEvent::getTickets()
{
    return state().tickets();
}

void LayerAsiaJourneyEvent::addTickets(int n)
{
    state().addTickets(n);
}

int LayerAsiaJourneyEvent::getDice()
{
    return configs().get(kDice);
}

void LayerAsiaJourneyEvent::addDice(int n)
{
    configs().addFloored(kDice, n);
    eng::Notifications::instance().post("aisa_dice_changed");
}

// Whole dozens are taken before multiplying, so 30 tickets count as 6 dice. The rate must stay the
// same as in convertTickets. Negative stored counts are read as 0.
int LayerAsiaJourneyEvent::pendingDice()
{
    return floored(std::max(getTickets(), 0) / 12 * 3, std::max(getDice(), 0));
}

void LayerAsiaJourneyEvent::convertTickets()
{
    const int tickets = getTickets();
    if (tickets <= 11)
        return;
    // The gain and the ticket remainder belong in one batch, so that neither is stored without the
    // other: 30 tickets add 6 dice and leave 6 tickets.
    eng::KeyValueStore::Batch batch;
    addDice(tickets / 12 * 3);
    configs().set(kTickets, tickets % 12);
    batch.commit();
}

int LayerAsiaJourneyEvent::getLastFace()
{
    return std::clamp(configs().get(kFace), 0, 8);
}

void LayerAsiaJourneyEvent::setLastFace(int n)
{
    if (n >= 0 && n <= 7)
        configs().set(kFace, n);
}

int LayerAsiaJourneyEvent::getGuideStep()
{
    return state().guideStep();
}

void LayerAsiaJourneyEvent::setGuideStep(int n)
{
    state().setGuideStep(n);
}

int LayerAsiaJourneyEvent::getPathIndex()
{
    const int stored = configs().get(kPosition);
    if (stored >= 0 && stored <= kLastCell)
        return stored;
    // The clamped value is not written back, so the warning repeats on each read until
    // setPathIndex stores a good position.
    const int position = std::clamp(stored, 0, kLastCell);
    ENG_LOGW("asia journey: stored position %d read as %d", stored, position);
    return position;
}

void LayerAsiaJourneyEvent::setPathIndex(int n)
{
    configs().set(kPosition, std::clamp(n, 0, kLastCell));
}

int LayerAsiaJourneyEvent::getExtraCoinsSecondsLeft()
{
    return leftWithin(configs().get(kExtraCoinsEnd), 36000);
}

void LayerAsiaJourneyEvent::extendExtraCoinsMode()
{
    configs().set(kExtraCoinsEnd, extended(configs().get(kExtraCoinsEnd)));
}

int LayerAsiaJourneyEvent::getSuperSecondsLeft()
{
    return leftWithin(configs().get(kSuperDiceEnd), 35999);
}

void LayerAsiaJourneyEvent::extendSuperDiceMode()
{
    configs().set(kSuperDiceEnd, extended(configs().get(kSuperDiceEnd)));
}

int LayerAsiaJourneyEvent::getFaceValue(int face)
{
    if (face < 0 || face > 7)
        return 1;
    // The mode is looked up at each call, so face 5 is worth 6 normally and 12 while super dice
    // run.
    return getSuperSecondsLeft() > 0 ? superDiceSides[size_t(face)] : diceSides[size_t(face)];
}

// Does not check that a die is left: at 0 dice the count stays 0, yet the face and the task still
// move on. The two task calls name different kinds, so at most one of them counts.
int LayerAsiaJourneyEvent::spendDie(int face)
{
    // Read once, so the points counted and the value returned agree even if the super-dice mode
    // ends in between.
    const int value = getFaceValue(face);
    eng::KeyValueStore::Batch batch;
    addDice(-1);
    addTaskProgress(EAsiaJourneyTaskType::TaskUseDice, 1);
    setLastFace(face);
    addTaskProgress(EAsiaJourneyTaskType::TaskRollPoints, value);
    batch.commit();
    return value;
}

int LayerAsiaJourneyEvent::getBuildingProgress(int b)
{
    return validBuilding(b, "read") ? configs().get(kBuildings + b) : 0;
}

void LayerAsiaJourneyEvent::setBuildingProgress(int b, int v)
{
    if (!validBuilding(b, "write"))
        return;
    configs().set(kBuildings + b, std::clamp(v, 0, b == kBuildings ? kFinalCap : kBuildingCap));
}

int LayerAsiaJourneyEvent::getExtraCoins()
{
    return configs().get(kPot);
}

void LayerAsiaJourneyEvent::setExtraCoins(int n)
{
    configs().set(kPot, n);
}

void LayerAsiaJourneyEvent::startBuildingTimer(int b)
{
    // Starting again sets a full hour from now; unlike the two bought modes, it adds nothing to
    // the time left.
    if (validBuilding(b, "timer start"))
        configs().set(kBonusDeadlines + b, floored(getGameTime(), kBonusSeconds));
}

int LayerAsiaJourneyEvent::getBuildingTimerSecondsLeft(int b)
{
    return validBuilding(b, "timer read") ? leftWithin(configs().get(kBonusDeadlines + b), kBonusSeconds - 1) : 0;
}

int LayerAsiaJourneyEvent::getJourneyGuideIndex()
{
    return configs().get(kTaskGuide);
}

void LayerAsiaJourneyEvent::setJourneyGuideIndex(int n)
{
    configs().set(kTaskGuide, n);
}

int LayerAsiaJourneyEvent::getFireBalloonIndex()
{
    return configs().get(kBalloonGuide);
}

void LayerAsiaJourneyEvent::setFireBalloonIndex(int n)
{
    configs().set(kBalloonGuide, n);
}

// --- tasks ------------------------------------------------------------------------------------------

void LayerAsiaJourneyEvent::renewTask()
{
    const int kind = eng::random::next() % 5;
    // A second draw keeps the target independent of the kind. With a single number, kind 0 would
    // mean a multiple of 5, and r % 20 could then give only 0, 5, 10 or 15.
    const int r = eng::random::next();
    int target = 2;
    // With r = 47 the targets are 37 steps, 17 dice, 97 points, 16,000 coins or 5 chests.
    switch (EAsiaJourneyTaskType(kind))
    {
    case EAsiaJourneyTaskType::TaskMoveSteps:
        target = 30 + r % 20;
        break;
    case EAsiaJourneyTaskType::TaskUseDice:
        target = 10 + r % 10;
        break;
    case EAsiaJourneyTaskType::TaskRollPoints:
        target = 80 + r % 30;
        break;
    case EAsiaJourneyTaskType::TaskCollectCoins:
        target = 11000 + 1000 * (r % 6);
        break;
    case EAsiaJourneyTaskType::TaskOpenChests:
        target = 2 + r % 4;
        break;
    }
    // The four task slots change in a copy that goes back in one assign, so the new kind is never
    // paired with the old target or progress.
    std::vector<int> v = configs().values();
    v[kTaskDeadline] = floored(getGameTime(), kTaskSeconds);
    v[kTaskKind] = kind;
    v[kTaskTarget] = target;
    v[kTaskProgress] = 0;
    configs().assign(std::move(v));
    notifyTask();
}

void LayerAsiaJourneyEvent::addTaskProgress(EAsiaJourneyTaskType kind, int n)
{
    if (int(kind) != configs().get(kTaskKind))
        return;
    // The old progress is cut to the target before adding. With target 30 and 28 done, 6 more
    // stores 34; the next 5 start from 30 and store 35, so the excess never builds up.
    configs().set(kTaskProgress, floored(getTaskProgress(), n));
    notifyTask();
}

int LayerAsiaJourneyEvent::getTaskType()
{
    return configs().get(kTaskKind);
}

int LayerAsiaJourneyEvent::getTaskTarget()
{
    const int target = configs().get(kTaskTarget);
    // A list still holding zeros would otherwise give target 0, which isTaskComplete would take as
    // reached with no progress.
    return target < 1 ? 2 : target;
}

int LayerAsiaJourneyEvent::getTaskProgress()
{
    return std::min(configs().get(kTaskProgress), getTaskTarget());
}

int LayerAsiaJourneyEvent::getTaskSecondsLeft()
{
    // The limit equals the full length, so a task drawn in this very second does not read as
    // expired.
    return leftWithin(configs().get(kTaskDeadline), kTaskSeconds);
}

int LayerAsiaJourneyEvent::getTasksFinished()
{
    return configs().get(kTasksClaimed);
}

void LayerAsiaJourneyEvent::setTaskProgress(int n)
{
    configs().set(kTaskProgress, n);
}

void LayerAsiaJourneyEvent::setTasksFinished(int n)
{
    configs().set(kTasksClaimed, n);
}

// --- board rules ------------------------------------------------------------------------------------

namespace
{
// Positions outside the span read as plain cells, so an empty or short list of kinds is accepted.
int kindIn(std::span<const int> kinds, int position)
{
    return position >= 0 && position < int(kinds.size()) ? kinds[size_t(position)] : 0;
}
} // namespace

LayerAsiaJourneyEvent::MovePlan LayerAsiaJourneyEvent::planMove(std::span<const int> kinds, int from, int n)
{
    from = std::clamp(from, 0, kLastCell);
    const int last = std::min(from + std::max(n, 0), kLastCell);
    int stop = last;
    // Starts one past the piece, so a piece standing on a building can leave it.
    for (int q = from + 1; q <= last; ++q)
        if (kindIn(kinds, q) >= kFirstBuildingKind)
        {
            stop = q;
            break;
        }
    MovePlan plan;
    plan.stop = stop;
    const int steps = stop - from;
    // Up to 4 steps are all jumps. From 10, a roll of 8 with no building ahead stops at 18 with 2
    // jumps and 6 slides of 1/3 s; a building at 13 makes it 3 jumps.
    if (steps <= 4)
    {
        plan.jumps = steps;
        return plan;
    }
    plan.jumps = 2;
    plan.slides = steps - 2;
    // Long slides always take 2 s in all.
    plan.slideSeconds = plan.slides >= 5 ? 2.0f / float(plan.slides) : 0.3f;
    return plan;
}

int LayerAsiaJourneyEvent::balloonSteps(std::span<const int> kinds, int from)
{
    if (from >= 315)
        return 0;
    int steps = 30;
    // Looks back from 30 cells ahead for the farthest plain cell: if 130 and 129 hold coins and
    // 128 is plain, a piece at 100 gets 28. With no plain cell it stays 30.
    for (int k = 30; k >= 0; --k)
        if (kindIn(kinds, from + k) == kPlainKind)
        {
            steps = k;
            break;
        }
    // Covers the piece's own cell and the next 29, whatever the landing: a landing 12 cells on is
    // still refused when a building stands 20 cells on.
    for (int k = 0; k < 30; ++k)
        if (kindIn(kinds, from + k) >= kFirstBuildingKind)
            return 0;
    return steps;
}

int LayerAsiaJourneyEvent::cellCoins(const Random& random)
{
    // Without a random function the result is 1,000.
    return 1000 + 1000 * ((random ? random() : 0) % 2);
}

int LayerAsiaJourneyEvent::kindFromText(std::string_view text)
{
    return parseIntLikeAtoi(text);
}
