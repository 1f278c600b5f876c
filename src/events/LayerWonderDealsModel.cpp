// Wonder deals' model: the stored list, the deal table and its cycling row rule.

#include "src/events/LayerWonderDeals.h"

#include "src/cardgame/LevelData.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <vector>

namespace
{

using W = LayerWonderDeals;

enum Slot : int
{
    kDealSlot = 0,
    kShownSlot = 1,
    kBuySlot = 2,
};

TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::WonderDeals, W::kWindow, W::endTime,
                             {.key = "wonderdeals_config", .count = W::kConfigCount, .shownSlot = kShownSlot});
    return s;
}

StarList& configs()
{
    return state().list();
}

} // namespace

// clang-format off
const std::array<int, LayerWonderDeals::kRows * LayerWonderDeals::kFields> LayerWonderDeals::rewards = {
    // n, cents, then four (GameItem, count) pairs
    1, 0,   11, 1000,  0, 0,     0, 0,      0, 0, // 0
    1, 0,   6, 1,      0, 0,     0, 0,      0, 0, // 1
    1, 0,   11, 1000,  0, 0,     0, 0,      0, 0, // 2
    1, 0,   2, 2,      0, 0,     0, 0,      0, 0, // 3
    4, 299, 3, 2,      4, 2,     11, 10000, 1, 2, // 4
    1, 0,   11, 2000,  0, 0,     0, 0,      0, 0, // 5
    1, 0,   2, 2,      0, 0,     0, 0,      0, 0, // 6
    4, 0,   6, 2,      4, 2,     0, 1,      5, 2, // 7
    1, 0,   7, 20,     0, 0,     0, 0,      0, 0, // 8
    1, 0,   6, 1,      0, 0,     0, 0,      0, 0, // 9
    1, 0,   5, 1,      0, 0,     0, 0,      0, 0, // 10
    2, 0,   11, 1000,  7, 20,    0, 0,      0, 0, // 11
    4, 299, 4, 2,      6, 2,     0, 1,      3, 2, // 12
    1, 0,   8, 20,     0, 0,     0, 0,      0, 0, // 13
    1, 0,   6, 1,      0, 0,     0, 0,      0, 0, // 14
    4, 0,   5, 2,      4, 2,     1, 2,      3, 2, // 15
    1, 0,   2, 2,      0, 0,     0, 0,      0, 0, // 16
    1, 0,   11, 2000,  0, 0,     0, 0,      0, 0, // 17
    1, 0,   4, 1,      0, 0,     0, 0,      0, 0, // 18
    1, 0,   11, 2000,  0, 0,     0, 0,      0, 0, // 19
    1, 0,   11, 1000,  0, 0,     0, 0,      0, 0, // 20
    1, 0,   3, 1,      0, 0,     0, 0,      0, 0, // 21
    1, 0,   2, 2,      0, 0,     0, 0,      0, 0, // 22
    4, 299, 4, 2,      6, 2,     11, 10000, 1, 2, // 23
    1, 0,   11, 2000,  0, 0,     0, 0,      0, 0, // 24
    1, 0,   2, 2,      0, 0,     0, 0,      0, 0, // 25
    4, 0,   4, 2,      3, 2,     0, 2,      6, 2, // 26
    1, 0,   5, 2,      0, 0,     0, 0,      0, 0, // 27
    1, 0,   7, 20,     0, 0,     0, 0,      0, 0, // 28
    1, 0,   4, 1,      0, 0,     0, 0,      0, 0, // 29
    1, 0,   11, 2000,  0, 0,     0, 0,      0, 0, // 30
    1, 0,   11, 1000,  0, 0,     0, 0,      0, 0, // 31
    1, 0,   3, 1,      0, 0,     0, 0,      0, 0, // 32
};
// clang-format on

int LayerWonderDeals::endTime = -1;

int LayerWonderDeals::getSecondsLeft()
{
    return state().secondsLeft();
}

bool LayerWonderDeals::shouldShowPopup()
{
    const long long now = getGameTime();
    if (now - state().popupShownAt() < kPopupSpacing || LevelData::level() < kMinLevel)
        return false;
    return getSecondsLeft() >= 1;
}

void LayerWonderDeals::markPopupShown()
{
    state().markPopupShown();
}

void LayerWonderDeals::reset()
{
    configs().assign(std::vector<int>(kConfigCount, 0));
}

int LayerWonderDeals::getConfig(int index)
{
    return configs().get(index);
}

void LayerWonderDeals::loadConfigs()
{
    configs().load();
}

void LayerWonderDeals::saveConfigs()
{
    configs().save();
}

void LayerWonderDeals::unloadConfig()
{
    configs().unload();
}

int LayerWonderDeals::getDealIndex()
{
    const int d = configs().get(kDealSlot);
    if (d < 0)
        ENG_LOGW("wonderdeals_config: deal index %d read as 0", d);
    return std::max(d, 0);
}

void LayerWonderDeals::advanceDealIndex()
{
    configs().set(kDealSlot, getDealIndex() + 1);
}

void LayerWonderDeals::setBuyDeal(int dealIndex)
{
    configs().set(kBuySlot, dealIndex);
}

int LayerWonderDeals::getBuyDeal()
{
    return configs().get(kBuySlot);
}

int LayerWonderDeals::rowOf(int dealIndex)
{
    const int d = std::max(dealIndex, 0);
    return d < kRows ? d : kCycleStart + (d - kRows) % (kRows - kCycleStart);
}

int LayerWonderDeals::getRewardValue(int dealIndex, int field)
{
    if (field < 0 || field >= kFields)
        return 0;
    return rewards[size_t(rowOf(dealIndex) * kFields + field)];
}

int LayerWonderDeals::rewardCount(int dealIndex)
{
    return std::clamp(getRewardValue(dealIndex, 0), 0, 4);
}

Item LayerWonderDeals::reward(int dealIndex, int i)
{
    if (i < 0 || i >= rewardCount(dealIndex))
        return {};
    return {toGameItem(getRewardValue(dealIndex, 2 + 2 * i)), getRewardValue(dealIndex, 3 + 2 * i)};
}

void LayerWonderDeals::grantDeal(int dealIndex)
{
    for (int i = 0; i < rewardCount(dealIndex); ++i)
    {
        const Item r = reward(dealIndex, i);
        GameItemStore::addCount(r.item, r.count);
    }
}
