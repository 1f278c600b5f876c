// The shell floors model: its keys, the pick's draw, prices and labels.
#include "src/minigames/LayerShellEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

namespace
{
using L = LayerShellEvent;

// Keeps the shell event's progress as single integers in the shared key-value store and works out
// from them what a start or revive costs, when the popup is due and what a pick turns up. Tickets,
// floor and treat index are brought back into range when read, not when written. drawPick reads
// the stored floors but stores nothing, so its result takes effect only through its caller.
eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}

int rnd()
{
    return eng::random::next();
}
/// The run's clock and its start popup's shown mark; the rest of its state is under single keys.
TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::Shell, LayerShellEvent::kDuration, LayerShellEvent::endTime,
                             {.shownKey = "last_shell_showtime"});
    return s;
}

} // namespace

const std::array<const char*, LayerShellEvent::kKinds> LayerShellEvent::startStrings = {
    "", "", "x", "x", "x", "x", "x", "x", "", "", "", "", "x"};
const std::array<const char*, LayerShellEvent::kKinds> LayerShellEvent::endStrings = {
    "", "min", "", "", "", "", "", "", "min", "min", "min", "min", ""};

int LayerShellEvent::getSecondsLeft()
{
    return state().secondsLeft();
}

void LayerShellEvent::resetProgress()
{
    store().setInt("shell_ticket", 0);
    store().setInt("shell_floor", -1);
    store().setInt("ghost_floor", -1);
    store().setInt("treat_idx", 0);
}

int LayerShellEvent::getTickets()
{
    return std::min(store().getInt("shell_ticket", kRunTickets), kRunTickets);
}

void LayerShellEvent::addTickets(int n)
{
    // Adds to the capped count, so a surplus left by an earlier add is dropped here. A sum above
    // kRunTickets is stored as it is and capped again on reading.
    store().setInt("shell_ticket", getTickets() + n);
}

int LayerShellEvent::getFloor()
{
    const int stored = store().getInt("shell_floor", -1);
    if (stored < -1)
    {
        ENG_LOGW("shell_floor %d is below -1; read as no run", stored);
        return -1;
    }
    return std::min(stored, kFloors - 1);
}

int LayerShellEvent::getGhostFloor()
{
    return store().getInt("ghost_floor", -1);
}

int LayerShellEvent::getTreatIndex()
{
    const int stored = store().getInt("treat_idx", 0);
    if (stored < 0)
        ENG_LOGW("treat_idx %d is below 0; read as 0", stored);
    // revivePrice indexes treatCosts with this value, so the range must stay within that table.
    return std::clamp(stored, 0, 10);
}

int LayerShellEvent::revivePrice()
{
    return treatCosts[size_t(getTreatIndex())] * 100;
}

int LayerShellEvent::startPrice()
{
    const int t = store().getInt("shell_ticket", kRunTickets);
    // Each missing ticket costs kTicketPrice. A key never written counts as a full set, so that
    // start is free.
    return t >= kRunTickets ? 0 : (kRunTickets - std::min(t, kRunTickets)) * kTicketPrice;
}

bool LayerShellEvent::shouldShowPopup()
{
    const long long left = static_cast<long long>(EventScheduler::getEventEndTime(EActivitiesType::Shell)) - getGameTime();
    const bool valid = left > 0 && left <= kDuration;
    // Due in the run's first 14 seconds whatever the tickets, and later only while the ticket set
    // is full.
    const bool started = valid && left >= kDuration - 14;
    const bool ready = valid && left >= 1 && store().getInt("shell_ticket", kRunTickets) >= kRunTickets;
    if (!started && !ready)
        return false;
    const int shown = state().popupShownAt();
    return shown == 0 || static_cast<long long>(getGameTime()) - shown > kPopupSpacing;
}

void LayerShellEvent::markPopupShown()
{
    state().markPopupShown();
}

std::string LayerShellEvent::rewardLabel(int kind, int amount)
{
    if (kind < 0 || kind >= kKinds)
        return std::to_string(amount);
    // Kind 3 with amount 5 gives "x5"; kind 9 with amount 30 gives "30min".
    return std::string(startStrings[size_t(kind)]) + std::to_string(amount) + endStrings[size_t(kind)];
}

LayerShellEvent::Pick LayerShellEvent::drawPick(int tag, int now)
{
    Pick pick;
    pick.tag = std::clamp(tag, 0, 3);
    for (int& k : pick.shellKinds)
    {
        k = rnd() % kKinds;
        // In seconds ending in 0 to 4, a quarter of the shells are redrawn from kinds 9..12.
        if (rnd() % 100 <= 24 && now % 10 <= 4)
            k = 9 + rnd() % 4;
        // Runs on the result of the redraw above, so a 12 from there can still turn into one of
        // 2..5.
        if ((k == 7 || k == 12) && rnd() % 100 <= 49)
            k = 2 + rnd() % 4;
    }
    const int storedFloor = getFloor();
    pick.ghostShell = now % 4;
    if (storedFloor <= 3 && pick.ghostShell == pick.tag)
        pick.ghostShell = (pick.tag + 1) % 4;
    const int f = std::max(storedFloor, 0);
    const int g = getGhostFloor();
    pick.ghostFloor = g;
    if (f - g <= 2 && pick.ghostShell == pick.tag)
        pick.ghostShell = (pick.tag + 1) % 4;
    // The gap that forces the ghost shrinks with height: 5..7 on floor 0, 2..4 on floor 25. With
    // no ghost met yet (-1), floor 4 is the first where it can be forced.
    const int h = 5 + rnd() % 3 - (f + 5) / 10;
    if (f - g >= h)
    {
        pick.ghostShell = pick.tag;
        pick.ghostFloor = f;
    }
    else if (pick.ghostShell == pick.tag)
    {
        pick.ghostFloor = f;
    }
    // Comes last because it overwrites the reward drawn for that shell.
    pick.shellKinds[size_t(pick.ghostShell)] = kGhost;
    return pick;
}

float LayerShellEvent::towerY(int floor)
{
    if (floor <= 4)
        return 0;
    // Floor 5 gives -105 and floor 23 gives -735, 35 per floor between them.
    if (floor <= 23)
        return 70.0f - 35.0f * float(floor);
    return -850;
}
