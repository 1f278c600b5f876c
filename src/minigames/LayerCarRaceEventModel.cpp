// The car race's model: its list, the cars' moves, the ranking and the prizes.
#include "src/minigames/LayerCarRaceEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerRewardItems.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <random>
#include <utility>

namespace
{

using R = LayerCarRaceEvent;

TimedEventState& state()
{
    // Built on the first call and kept until the program ends, so the functions below share one
    // list.
    static TimedEventState s(EActivitiesType::CarRace, R::kDuration, R::endTime,
                             {.key = "car_real_config", .count = R::kConfigCount});
    return s;
}

StarList& configs()
{
    return state().list();
}

int clampPos(int value)
{
    // Raw positions run past the finish because of pushFinished; this cuts them back to the track,
    // so with the finish at 15 a raw 18 reads as 15.
    return std::clamp(value, 0, R::kFinish);
}

bool finished(int raw)
{
    return std::max(raw, 0) > R::kFinish - 1;
}

bool running()
{
    // A time left above kDuration counts as not running, just like less than one second.
    const int left = R::getSecondsLeft();
    return left >= 1 && left <= R::kDuration;
}

/// The list as a working copy, at least kConfigCount long.
std::vector<int> values()
{
    // Edits to this copy reach the list only through configs().assign. The padding lets callers
    // index up to kConfigCount - 1 even when the stored list is shorter.
    std::vector<int> v = configs().values();
    if (v.size() < size_t(R::kConfigCount))
        v.resize(size_t(R::kConfigCount), 0);
    return v;
}

// The race closes when three cars are home, one for each row of the prize tables. advancePlayer
// and updateRivals ask this before a step, so the remaining cars then stay where they are.
bool isOpen(const std::vector<int>& v)
{
    int done = 0;
    for (int car = 0; car < R::kCars; ++car)
        done += finished(v[size_t(car)]) ? 1 : 0;
    return done < 3;
}

/// Before a car steps, every car already past 14 gains 1, so finished cars keep their finishing
/// order in their raw values.
void pushFinished(std::vector<int>& v, int moving)
{
    // With the finish at 15, the first car home holds 15. When a second one steps from 14 to 15,
    // the first goes to 16, so the earlier finisher keeps the higher value and the two never tie.
    for (int car = 0; car < R::kCars; ++car)
        if (car != moving && v[size_t(car)] > R::kFinish - 1)
            ++v[size_t(car)];
}

/// One minute's try of rival k + 1 on the working copy.
void tryAdvanceRival(std::vector<int>& v, int k)
{
    const int r = randomInt();
    // Car 0 is the player, so rival k drives car k + 1.
    const int car = 1 + k;
    // The stored speed is a chance in percent: a speed of 35 moves the car when r % 100 is 0 to
    // 34. A negative stored speed counts as 0, and a finished rival no longer steps by itself.
    if (r % 100 < std::max(v[size_t(R::kRivalSpeed + k)], 0) && v[size_t(car)] <= R::kFinish - 1)
    {
        pushFinished(v, car);
        ++v[size_t(car)];
    }
}

} // namespace

// The row is the zero-based place. Each row must be as long as the same row of rewardItemsCount,
// because grantReward walks both with one index.
const std::array<std::vector<int>, 3> LayerCarRaceEvent::rewardItems = {{
    {13, 3, 4, 5, 2, 0, 1, 6},
    {13, 0, 3, 4, 5},
    {1, 3, 4},
}};
const std::array<std::vector<int>, 3> LayerCarRaceEvent::rewardItemsCount = {{
    {60, 1, 1, 1, 1, 1, 1, 1},
    {30, 1, 1, 1, 1},
    {1, 1, 1},
}};

int LayerCarRaceEvent::endTime = -1;

int LayerCarRaceEvent::getSecondsLeft()
{
    return state().secondsLeft();
}

void LayerCarRaceEvent::reset()
{
    // Positions, shown positions and the reward mark start at 0; only the intro mark is carried
    // over, so a new race does not bring the intro back.
    std::vector<int> fresh(size_t(kConfigCount), 0);
    fresh[kIntroShown] = configs().get(kIntroShown);
    // Rival minutes count from this moment, so time before the reset moves no car.
    fresh[kUpdateStamp] = getGameTime();
    // The bases are shuffled by a generator seeded from the game's random source.
    std::mt19937 shuffle{static_cast<uint32_t>(randomInt())};
    std::array<int, kRivals> base = {50, 35, 20, 10};
    for (int i = 0; i < kRivals - 1; ++i)
    {
        // Slot i swaps with itself or a later slot, so the four base speeds are dealt out without
        // repeats.
        std::uniform_int_distribution<int> pick(0, kRivals - 1 - i);
        std::swap(base[size_t(i)], base[size_t(i + pick(shuffle))]);
    }
    // A non-negative draw shifts the base by -5 to +4: 50 becomes 45 to 54, and 10 becomes 5 to
    // 14.
    for (int k = 0; k < kRivals; ++k)
        fresh[size_t(kRivalSpeed + k)] = base[size_t(k)] + randomInt() % 10 - 5;
    configs().assign(std::move(fresh));
}

bool LayerCarRaceEvent::isRaceOpen()
{
    return isOpen(values());
}

std::array<int, LayerCarRaceEvent::kCars> LayerCarRaceEvent::getRanking()
{
    const std::vector<int> v = values();
    std::vector<int> order = {kCars - 1};
    for (int car = kCars - 2; car >= 0; --car)
    {
        // Cars go in from the highest number down, each before the first one that is not ahead of
        // it, so on a tie the lower number leads. Cars 0, 1 and 2 at 5, 7 and 5 give the order 1,
        // 0, 2.
        auto at =
            std::find_if(order.begin(), order.end(), [&](int other) { return v[size_t(other)] <= v[size_t(car)]; });
        order.insert(at, car);
    }
    std::array<int, kCars> ranking{};
    std::copy(order.begin(), order.end(), ranking.begin());
    return ranking;
}

int LayerCarRaceEvent::placeOf(int car)
{
    const auto ranking = getRanking();
    // The place is zero-based; a car number that is not in the ranking gives kCars.
    return int(std::find(ranking.begin(), ranking.end(), car) - ranking.begin());
}

int LayerCarRaceEvent::getPlayerPlace()
{
    // A player who has not moved yet reads as place 0 whatever the rivals did. This alone pays
    // nothing, since isRewardDue also wants the shown car at the finish.
    return getPosition(0) < 1 ? 0 : placeOf(0);
}

void LayerCarRaceEvent::advancePlayer()
{
    std::vector<int> v = values();
    // A closed race or a finished player leaves the positions as they are.
    if (isOpen(v) && std::max(v[kPlayerPos], 0) <= kFinish - 1)
    {
        pushFinished(v, kPlayerPos);
        ++v[kPlayerPos];
    }
    configs().assign(std::move(v));
}

void LayerCarRaceEvent::updateRivals()
{
    std::vector<int> v = values();
    const int now = getGameTime();
    long long stamp = v[kUpdateStamp];
    // A zero stamp means no time was recorded yet; it starts at now, so this call finds no elapsed
    // minutes.
    if (stamp == 0)
    {
        v[kUpdateStamp] = now;
        stamp = now;
    }
    if (running())
    {
        // Whole minutes only: 59 seconds give 0 and leave the stamp alone, so the time keeps
        // adding up until the next call. A stamp ahead of the clock gives no step either.
        const long long minutes = (now - stamp) / 60;
        if (minutes >= 1)
        {
            if (minutes > kMaxMinuteSteps)
                ENG_LOGW("car race: the last rival step lies %lld minutes back; %d are taken", minutes,
                         kMaxMinuteSteps);
            const int steps = int(std::min<long long>(minutes, kMaxMinuteSteps));
            // The rivals take turns minute by minute, and isOpen is asked before each try because
            // the one just before may have brought the third car home.
            for (int step = 0; step < steps; ++step)
                for (int k = 0; k < kRivals; ++k)
                    if (isOpen(v))
                    {
                        tryAdvanceRival(v, k);
                        v[kUpdateStamp] = now;
                    }
        }
    }
    configs().assign(std::move(v));
}

bool LayerCarRaceEvent::isRewardDue()
{
    // The prize waits until the shown car has arrived too, not just the stored one, and is paid
    // once per race for places 0 to 2.
    return getPlayerPlace() <= 2 && getConfig(kRewardTaken) == 0 && getShownPosition(0) >= kFinish;
}

void LayerCarRaceEvent::grantReward()
{
    if (!isRewardDue())
        return;
    const int place = getPlayerPlace();
    eng::Node* scene = eng::Stage::instance().runningScene();
    LayerRewardItems* popup = scene ? LayerRewardItems::create() : nullptr;
    // Nothing has been marked yet at this point, so the reward stays due and a later call can pay
    // it.
    if (!popup)
    {
        ENG_LOGW("car race: no scene for the reward of place %d; it waits", place + 1);
        return;
    }
    scene->addChild(popup);
    const auto& items = rewardItems[size_t(place)];
    const auto& counts = rewardItemsCount[size_t(place)];
    for (size_t i = 0; i < items.size(); ++i)
        popup->addItem(GameItem(items[i]), counts[i]);
    // The prize and the mark that it was taken go to the store together.
    eng::KeyValueStore::Batch batch;
    // The batch has to be open before this mark and before show(), or the two would be written
    // apart.
    configs().set(kRewardTaken, 1);
    popup->show();
    if (!batch.commit())
        ENG_LOGE("car race: the prize of place %d could not be written", place + 1);
}

bool LayerCarRaceEvent::shouldShowPopup()
{
    if (!running())
        return false;
    // The stored position is clamped before the comparison, as finished cars keep gaining: with
    // raw 19 and shown 13 the lead is 15 - 13 = 2, which does not call for the popup.
    for (int car = 0; car < kCars; ++car)
        if (clampPos(getPosition(car)) - getShownPosition(car) > 3)
            return true;
    return false;
}

bool LayerCarRaceEvent::shouldShowIntro()
{
    return running() && getConfig(kIntroShown) == 0;
}

void LayerCarRaceEvent::markIntroShown()
{
    configs().set(kIntroShown, 1);
}

int LayerCarRaceEvent::getPosition(int car)
{
    // This is the raw value, which can lie beyond the finish; an unknown car or a negative entry
    // reads as 0.
    return car < 0 || car >= kCars ? 0 : std::max(getConfig(car), 0);
}

int LayerCarRaceEvent::getShownPosition(int car)
{
    return car < 0 || car >= kCars ? 0 : std::max(getConfig(kShownPos + car), 0);
}

void LayerCarRaceEvent::setShownPosition(int car, int position)
{
    if (car >= 0 && car < kCars)
        configs().set(kShownPos + car, std::max(position, 0));
}

int LayerCarRaceEvent::carX(int position)
{
    // The fraction is cut off: position 1 gives 166 and position 15 gives 666.
    return int(131.0f + float(position) * 35.666668f);
}

int LayerCarRaceEvent::getConfig(int index)
{
    return configs().get(index);
}

void LayerCarRaceEvent::loadConfigs()
{
    configs().load();
}

void LayerCarRaceEvent::saveConfigs()
{
    configs().save();
}

void LayerCarRaceEvent::unloadConfigs()
{
    configs().unload();
}
