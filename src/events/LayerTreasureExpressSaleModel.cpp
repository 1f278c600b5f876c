// The treasure express sale's model: its stored list, clock, prize tables, spin budget, refresh and grant.

#include "src/events/LayerTreasureExpressSale.h"

#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/SceneBase.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/base/Random.h"

#include <algorithm>

namespace
{

using S = LayerTreasureExpressSale;

// Positions in the stored list. Entries 4 to 7 hold the wagons' cells, one per wagon, and entry 8
// holds the run count, so a wagon index past 3 would run into the run count.
enum Slot : int
{
    kTickets = 0,
    kFreeRefreshes = 1,
    kMarker = 2,
    kLoaded = 3,
    kFirstWagon = 4,
    kRunCount = 8,
};

TimedEventState& state()
{
    // Built on the first call and then shared by the functions below, so the tickets, the clock
    // and the list all come from one object.
    static TimedEventState s(EActivitiesType::TreasureExpress, S::kWindow, S::endTime,
                             {.key = "treasure_express_config", .count = S::kConfigCount, .ticketsSlot = kTickets});
    return s;
}

StarList& configs()
{
    return state().list();
}

// Cells 2 and 8 are the two whose entry in rewardItems is 11, with counts in the tens of
// thousands; chooseStepBudget steers towards them.
bool isCoinCell(int c)
{
    return c == 2 || c == 8;
}

} // namespace

// The three tables run in parallel and are indexed by cell, so they must be edited together. Cell
// 5, for example, gives item 2, five times in tier 0 and ten times in tier 1.
const std::array<int, S::kCells> LayerTreasureExpressSale::rewardItems = {1, 3, 11, 4, 0, 2, 0, 5, 11, 6, 1, 2};
const std::array<int, S::kCells> LayerTreasureExpressSale::rewardCount0 = {1, 2, 20000, 2, 1, 5, 3, 2, 10000, 2, 3, 5};
const std::array<int, S::kCells> LayerTreasureExpressSale::rewardCount1 = {3, 4, 50000, 4, 3, 10,
                                                                           5, 4, 30000, 4, 5, 10};

int LayerTreasureExpressSale::endTime = 0;

void LayerTreasureExpressSale::load()
{
    configs().load();
}

void LayerTreasureExpressSale::save()
{
    configs().save();
}

void LayerTreasureExpressSale::unloadConfig()
{
    configs().unload();
}

int LayerTreasureExpressSale::getConfig(int index)
{
    return configs().get(index);
}

int LayerTreasureExpressSale::getSecondsLeft()
{
    return state().secondsLeft();
}

void LayerTreasureExpressSale::reset()
{
    // Read before assign replaces the whole list. Storing runs + 1 flips the parity that tier()
    // looks at, so the next run uses the other price and counts.
    const int runs = configs().get(kRunCount);
    configs().assign({10, 1, 8, 0, 0, 0, 0, 0, runs + 1});
}

int LayerTreasureExpressSale::ticket()
{
    return state().tickets();
}

void LayerTreasureExpressSale::addTickets(int n)
{
    state().addTickets(n);
}

int LayerTreasureExpressSale::getFreeRefreshes()
{
    return configs().get(kFreeRefreshes);
}

int LayerTreasureExpressSale::index()
{
    // In C++ the remainder keeps the sign of the left operand, so it is lifted and reduced again:
    // a stored -1 gives -1 + 12 = 11, and 14 gives 2.
    return ((configs().get(kMarker) % kCells) + kCells) % kCells;
}

int LayerTreasureExpressSale::getFilledWagons()
{
    const int v = configs().get(kLoaded);
    if (v < 0 || v > kWagons)
        ENG_LOGW("treasure_express_config[3] = %d read as %d", v, std::clamp(v, 0, int(kWagons)));
    // An out-of-range stored count is logged and clamped for the caller, but the stored value
    // itself stays as it is.
    return std::clamp(v, 0, int(kWagons));
}

int LayerTreasureExpressSale::getWagonCell(int i)
{
    // Answers from the stored cell whether or not that wagon counts as loaded; -1 marks an index
    // outside the train.
    return i >= 0 && i < kWagons ? configs().get(kFirstWagon + i) : -1;
}

int LayerTreasureExpressSale::getRunCount()
{
    return configs().get(kRunCount);
}

int LayerTreasureExpressSale::tier()
{
    // Even run counts give tier 0 and odd ones tier 1.
    return getRunCount() & 1;
}

const char* LayerTreasureExpressSale::priceText()
{
    return tier() ? "US$6.99" : "US$2.99";
}

int LayerTreasureExpressSale::getRewardCount(int cell)
{
    return getRewardCount(tier(), cell);
}

int LayerTreasureExpressSale::getRewardCount(int t, int cell)
{
    if (!isCell(cell))
        return 0;
    return (t ? rewardCount1 : rewardCount0)[size_t(cell)];
}

int LayerTreasureExpressSale::chooseStepBudget()
{
    const int p = index();
    const int loaded = getFilledWagons();
    const auto noCoinsIn = [](int wagons)
    {
        for (int i = 0; i < wagons; ++i)
            if (isCoinCell(getWagonCell(i)))
                return false;
        return true;
    };
    // A plain draw from the twelve cells, kept unless a branch below replaces it. With two wagons
    // loaded and no coin cell among them the draw is steered half of the time; with three loaded
    // and still none, it is steered for certain.
    int a = eng::random::next() % kCells;
    // a + 25 steps from p land on (p + a + 25) mod 12; a = 6k - p + 13 lands on 2 or 8.
    if (loaded == 2 && noCoinsIn(2) && eng::random::next() % 100 <= 49)
        a = (eng::random::next() % 2) * 6 - p + 13;
    else if (loaded == 3 && noCoinsIn(3))
        a = (eng::random::next() % 2) * 6 - p + 13;
    // One less than the a + 25 steps of the formula above, so whoever uses the budget has to make
    // one more step than this number.
    return a + 24;
}

void LayerTreasureExpressSale::setMarkerCell(int cell)
{
    configs().set(kMarker, ((cell % kCells) + kCells) % kCells);
}

void LayerTreasureExpressSale::loadWagon(int cell)
{
    const int loaded = getFilledWagons();
    std::vector<int> v = configs().values();
    // The cap at 3 keeps the write inside the four wagon entries: with a full train a further cell
    // replaces the last wagon instead of touching the run count.
    v[size_t(kFirstWagon + std::min(loaded, 3))] = cell;
    v[kLoaded] = std::min(loaded + 1, int(kWagons));
    configs().assign(std::move(v));
}

bool LayerTreasureExpressSale::refresh()
{
    if (getFreeRefreshes() < 1)
    {
        // Without a free refresh the balance must exceed the cost. Otherwise the coin store is
        // asked for and the train stays as it was.
        if (CoinBalance::count() <= kRefreshCost)
        {
            eng::Notifications::instance().post(SceneBase::kShowCoinsStoreNotification);
            return false;
        }
        CoinBalance::addCoins(-kRefreshCost);
    }
    std::vector<int> v = configs().values();
    v[kFreeRefreshes] -= 1;
    // Emptying the train resets the count alone; the old cells stay in the list until loadWagon
    // overwrites them.
    v[kLoaded] = 0;
    configs().assign(std::move(v));
    return true;
}

// Pays every wagon entry without consulting kLoaded, so it expects a full train. The tier comes
// from the caller, which keeps the counts tied to the purchase even if the run count has moved on.
// A cell carried by two wagons is paid twice.
void LayerTreasureExpressSale::grantTrain(int boughtTier)
{
    for (int i = 0; i < kWagons; ++i)
    {
        const int c = getWagonCell(i);
        if (!isCell(c))
        {
            ENG_LOGW("treasure express wagon %d carries cell %d: nothing paid", i, c);
            continue;
        }
        GameItemStore::addCount(GameItem(rewardItems[size_t(c)]), getRewardCount(boughtTier, c));
    }
    configs().set(kLoaded, 0);
}
