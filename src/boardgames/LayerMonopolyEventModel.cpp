// The monopoly board's model: the seven stored keys, the clock, the ticket conversion and the
// table of what each square does.

#include "src/boardgames/LayerMonopolyEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>

namespace
{

// These strings are the saved progress itself: under a changed name the old value is no longer
// found and the getter falls back to its default.
constexpr const char* kPosKey = "monopoly_user_pos";
constexpr const char* kDiceKey = "monopoly_dice_count";
constexpr const char* kTicketKey = "monopoly_ticket";
constexpr const char* kBuildingsKey = "monopoly_finish_count";
constexpr const char* kCashKey = "monopoly_cash_count";
constexpr const char* kExtraKey = "monopoly_extra_coin";
constexpr const char* kShowTimeKey = "monopoly_showtime";
// Serves both as the value reset() writes and as the default when the dice key is absent, so a
// fresh store and a restarted event agree.
constexpr int kStartDice = 3;
/// The board opens by itself in the first 172,815 s of a run.
constexpr int kEarlyStretch = 259185;
constexpr int kPopupPause = 720;

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}

/// a + b held to 0..INT_MAX.
int floored(int a, int b)
{
    // The sum is formed in long long, so INT_MAX + 1 is held at INT_MAX instead of overflowing. A
    // negative b spends: 2 + (-5) gives 0, not -3.
    return int(std::clamp<long long>(static_cast<long long>(a) + b, 0, INT_MAX));
}

/// The run's clock and its start popup's shown mark; the rest of its state is under single keys.
TimedEventState& state()
{
    // Built on the first call and kept, so the functions below share one clock and one shown mark.
    static TimedEventState s(EActivitiesType::Monopoly, LayerMonopolyEvent::kWindow, LayerMonopolyEvent::endTime,
                             {.shownKey = kShowTimeKey});
    return s;
}

} // namespace

int LayerMonopolyEvent::endTime = 0;

int LayerMonopolyEvent::getSecondsLeft()
{
    return state().secondsLeft();
}

void LayerMonopolyEvent::reset()
{
    // The five writes are grouped so that the restart is committed as one change.
    eng::KeyValueStore::Batch batch;
    store().setInt(kPosKey, 0);
    store().setInt(kBuildingsKey, 0);
    store().setInt(kExtraKey, 0);
    store().setInt(kCashKey, 0);
    store().setInt(kDiceKey, kStartDice);
    batch.commit();
}

bool LayerMonopolyEvent::shouldShowPopup()
{
    const int now = getGameTime();
    const int left = getSecondsLeft();
    if (left < 1)
        return false;
    // Time left falls from 432,000, so more than 259,185 left means fewer than 172,815 s have
    // passed. After that the ticket count must equal 12: 11, 13 or 24 do not open the popup.
    if (left <= kEarlyStretch && getTickets() != 12)
        return false;
    const int shown = state().popupShownAt();
    // A mark of 0 stands for not shown yet. The comparison is strict: shown at 1000, the popup is
    // refused at 1720 and allowed again at 1721.
    return shown == 0 || now - shown > kPopupPause;
}

void LayerMonopolyEvent::markPopupShown()
{
    state().markPopupShown();
}

int LayerMonopolyEvent::getDiceCount()
{
    return store().getInt(kDiceKey, kStartDice);
}

void LayerMonopolyEvent::addDice(int n)
{
    store().setInt(kDiceKey, floored(getDiceCount(), n));
}

int LayerMonopolyEvent::getTickets()
{
    return store().getInt(kTicketKey, 0);
}

void LayerMonopolyEvent::addTickets(int n)
{
    store().setInt(kTicketKey, floored(getTickets(), n));
}

int LayerMonopolyEvent::pendingDice()
{
    // Divide before multiplying, so that only full dozens count: 30 tickets and 4 dice give 30 /
    // 12 * 3 + 4 = 10.
    return std::max(getTickets(), 0) / 12 * 3 + getDiceCount();
}

void LayerMonopolyEvent::convertTickets()
{
    const int tickets = getTickets();
    if (tickets <= 11)
        return;
    // Both keys change in one batch, because dice stored without the reduced tickets could be
    // converted again. With 30 tickets, 6 dice are added and 6 tickets remain.
    eng::KeyValueStore::Batch batch;
    store().setInt(kDiceKey, floored(getDiceCount(), tickets / 12 * 3));
    store().setInt(kTicketKey, tickets % 12);
    batch.commit();
}

int LayerMonopolyEvent::getSquare()
{
    const int stored = store().getInt(kPosKey, 0);
    if (stored >= 0 && stored < kSquares)
        return stored;
    // Reading does not wrap negatives as setSquare() does: a stored -1 reads as 0, a stored 26 as
    // 2. The stored value is left as it is.
    const int square = stored < 0 ? 0 : stored % kSquares;
    ENG_LOGW("monopoly: stored square %d read as %d", stored, square);
    return square;
}

void LayerMonopolyEvent::setSquare(int square)
{
    // The second addition brings a negative remainder back into range: -1 becomes 23, while 26
    // becomes 2.
    store().setInt(kPosKey, ((square % kSquares) + kSquares) % kSquares);
}

int LayerMonopolyEvent::getBuildingCount()
{
    // The clamp keeps the count usable as an index into buildCost below 12, and makes 12 the one
    // finished value callers see.
    return std::clamp(store().getInt(kBuildingsKey, 0), 0, kBuildings);
}

int LayerMonopolyEvent::getCash()
{
    return store().getInt(kCashKey, 0);
}

int LayerMonopolyEvent::getExtraCoins()
{
    return store().getInt(kExtraKey, 0);
}

int LayerMonopolyEvent::nextBuildCost()
{
    const int built = getBuildingCount();
    return built < kBuildings ? buildCost[size_t(built)] : 0;
}

bool LayerMonopolyEvent::canBuild()
{
    // The count test is needed beside the cost test: with twelve buildings the cost is 0, which a
    // cash balance of 0 would already meet.
    return getBuildingCount() < kBuildings && getCash() >= nextBuildCost();
}

void LayerMonopolyEvent::addCash(int n)
{
    // The new total is stored before the refresh, so the board is redrawn after the change.
    store().setInt(kCashKey, floored(getCash(), n));
    refreshBoard();
}

void LayerMonopolyEvent::addExtraCoins(int n)
{
    store().setInt(kExtraKey, floored(getExtraCoins(), n));
    refreshBoard();
}

LayerMonopolyEvent::Square LayerMonopolyEvent::squareEffect(int square)
{
    using E = SquareEffect;
    // Values follow the field order of Square: effect, item, amount, fromX, fromY, offer. The
    // square must already be in 0..23, since 24 would land in the default case and not on the
    // start square.
    switch (square)
    {
    case 0:
        return {E::StartBonus, -1, 3000, 0, 0, 1.0f};
    case 1:
        return {E::Item, 3, 1, 580, 163, 0.7f};
    case 3:
    case 14:
        return {E::RandomReward, -1, 0, 0, 0, -1};
    case 6:
        return {E::Plane, -1, 0, 0, 0, -1};
    case 9:
        return {E::Coins, -1, 1000, 531, 431, 1.5f};
    case 11:
        return {E::Item, 0, 1, 625, 482, 0.7f};
    case 12:
        return {E::OpenBox, -1, 0, 0, 0, -1};
    case 17:
        return {E::Coins, -1, 1500, 870, 356, 1.5f};
    case 21:
        return {E::Item, 1, 1, 785, 225, 0.7f};
    case 23:
        return {E::Coins, -1, 1500, 675, 156, 1.5f};
    default:
        // A plain square has offer 0, which differs from the -1 that marks a square without a shop
        // offer.
        return {E::None, -1, 0, 0, 0, 0};
    }
}

int LayerMonopolyEvent::stepCash(const Random& random)
{
    // Without a generator the draw counts as 0 and the step pays 185. A draw of 59 gives 185 + 29
    // = 214.
    return 185 + (random ? random() : 0) % 30;
}

void LayerMonopolyEvent::grantShopPack(int q)
{
    if (q < 0 || q > 2)
    {
        ENG_LOGW("monopoly shop pack %d is outside 0..2; nothing paid", q);
        return;
    }
    // Slot 0 is paid here and skipped by the loop, since its -1 means dice and not an empty slot.
    // Pack 0 pays 5 dice, then 5 of item 1 and 9 of item 2; its last slot is empty.
    addDice(shopItemsCounts[size_t(q)][0]);
    for (size_t j = 1; j < 4; ++j)
        if (shopItems[size_t(q)][j] != -1)
            GameItemStore::addCount(toGameItem(shopItems[size_t(q)][j]), shopItemsCounts[size_t(q)][j]);
}
