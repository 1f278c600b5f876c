#include "src/minigames/LayerMagicPairEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/minigames/LayerMagicPairBoard.h"

#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>

namespace
{
constexpr std::array<int, 8> kCosts = {30, 32, 34, 36, 36, 38, 38, 38};
constexpr int kCycle = 282; // one pass over levels 1..8
} // namespace

int miniGameTicketCost(int level)
{
    if (level < 1)
        return kCosts[0];
    return level <= int(kCosts.size()) ? kCosts[size_t(level - 1)] : kCosts.back();
}

PlayProgress miniGamePlayProgress(int level, int tickets)
{
    int n = std::max(0, tickets);
    int plays = 0;
    for (int l = level; l <= int(kCosts.size()); ++l)
    {
        const int cost = miniGameTicketCost(l);
        if (n < cost)
            return {float(plays), float(n), float(cost)};
        n -= cost;
        ++plays;
    }
    plays += n / kCycle * int(kCosts.size());
    n %= kCycle;
    for (int cost : kCosts)
    {
        if (n < cost)
            return {float(plays), float(n), float(cost)};
        n -= cost;
        ++plays;
    }
    return {float(plays), float(n), float(kCosts[0])}; // not reached: n < kCycle
}

bool miniGamePopupDue(int secondsLeft, bool canPlay, int shownAt, int gap)
{
    const bool firstSeconds = secondsLeft >= 172786 && secondsLeft <= 172800;
    if (!firstSeconds && (secondsLeft < 1 || secondsLeft > 172800 || !canPlay))
        return false;
    return shownAt == 0 || static_cast<long long>(getGameTime()) - shownAt > gap;
}

int LayerMagicPairEvent::endTime = 0;

int LayerMagicPairEvent::getSecondsLeft()
{
    endTime = EventScheduler::getEventEndTime(EActivitiesType::MagicPair);
    return EventScheduler::secondsLeft(EActivitiesType::MagicPair, kWindow);
}

void LayerMagicPairEvent::resetProgress()
{
    eng::KeyValueStore::Batch batch;
    LayerMagicPairBoard::reset();
    LayerMagicPairBoard::saveConfig(MagicPairConfig::LevelWon, 0);
    batch.commit();
}

void LayerMagicPairEvent::addTickets(int n)
{
    const int stored = LayerMagicPairBoard::readConfig(MagicPairConfig::Tickets);
    const long long sum = stored < 0 ? n : static_cast<long long>(stored) + n;
    LayerMagicPairBoard::saveConfig(MagicPairConfig::Tickets, int(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

int LayerMagicPairEvent::getTickets()
{
    return std::max(0, LayerMagicPairBoard::readConfig(MagicPairConfig::Tickets));
}

int LayerMagicPairEvent::getLevel()
{
    return LayerMagicPairBoard::readConfig(MagicPairConfig::Level);
}

int LayerMagicPairEvent::getTicketCost()
{
    return miniGameTicketCost(getLevel());
}

bool LayerMagicPairEvent::canPlay()
{
    return getTickets() >= getTicketCost();
}

bool LayerMagicPairEvent::shouldShowPopup()
{
    return miniGamePopupDue(getSecondsLeft(), canPlay(), LayerMagicPairBoard::readConfig(MagicPairConfig::PopupShownAt),
                            kPopupGap);
}

void LayerMagicPairEvent::markPopupShown()
{
    const int now = getGameTime();
    eng::KeyValueStore::Batch batch;
    eng::KeyValueStore::shared().setInt(kShowTimeKey, now);
    LayerMagicPairBoard::saveConfig(MagicPairConfig::PopupShownAt, now);
    batch.commit();
}

PlayProgress LayerMagicPairEvent::getPlayProgress()
{
    return miniGamePlayProgress(getLevel(), LayerMagicPairBoard::readConfig(MagicPairConfig::Tickets));
}

LayerMagicPairEvent* LayerMagicPairEvent::create()
{
    return eng::makeObject<LayerMagicPairEvent>();
}

bool LayerMagicPairEvent::init()
{
    return Node::init();
}
