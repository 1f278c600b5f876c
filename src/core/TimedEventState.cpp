/*
 * Gives an event named access to its clock and to slots of its stored list, with the layout
 * deciding which slot or key each value uses.
 */
#include "src/core/TimedEventState.h"

#include "src/core/GameUtils.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <utility>

TimedEventState::TimedEventState(EActivitiesType type, int window, int& endTime, Layout layout)
    : type_(type), window_(window), endTime_(endTime), layout_(layout), list_(layout.key, layout.count)
{
}

TimedEventState::TimedEventState(EActivitiesType type, int window, int& endTime)
    : TimedEventState(type, window, endTime, Layout{})
{
}

int TimedEventState::secondsLeft()
{
    // Refreshes the event class's own variable through the reference, so that variable must
    // outlive this object.
    endTime_ = EventScheduler::getEventEndTime(type_);
    return EventScheduler::secondsLeft(type_, window_);
}

int TimedEventState::tickets()
{
    const int stored = list_.get(layout_.ticketsSlot);
    if (stored >= 0)
        return stored;
    // Only the reading is corrected; the stored negative value stays as it is.
    ENG_LOGW("\"%s\": tickets %d read as 0", list_.key().c_str(), stored);
    return 0;
}

int TimedEventState::addTickets(int n)
{
    return list_.addFloored(layout_.ticketsSlot, n);
}

int TimedEventState::guideStep()
{
    return list_.get(layout_.guideSlot);
}

void TimedEventState::setGuideStep(int step)
{
    list_.set(layout_.guideSlot, step);
}

int TimedEventState::popupShownAt()
{
    // A key of its own wins over a list slot when the layout gives both.
    if (layout_.shownKey)
        return eng::KeyValueStore::shared().getInt(layout_.shownKey, 0);
    return layout_.shownSlot >= 0 ? list_.get(layout_.shownSlot) : 0;
}

void TimedEventState::markPopupShown()
{
    if (layout_.shownKey)
        eng::KeyValueStore::shared().setInt(layout_.shownKey, getGameTime());
    else if (layout_.shownSlot >= 0)
        list_.set(layout_.shownSlot, getGameTime());
}

void TimedEventState::restart(std::vector<int> fresh, std::initializer_list<int> kept)
{
    const auto keep = [&](int slot)
    {
        if (slot < 0)
            return;
        if (int(fresh.size()) <= slot)
            fresh.resize(size_t(slot) + 1, 0);
        // Reads the old list before assign replaces it, and overrides what fresh held in that
        // slot. With fresh of one value and slot 3, fresh first grows to four values.
        fresh[size_t(slot)] = list_.get(slot);
    };
    keep(layout_.guideSlot);
    for (int slot : kept)
        keep(slot);
    list_.assign(std::move(fresh));
}
