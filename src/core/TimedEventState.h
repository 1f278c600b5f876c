#pragma once
// The state every timed event keeps in the same shape: the clock the scheduler runs it by (its
// type, the window its screens show it in, the event class's cached end time) and its config list,
// one star-joined list under the event's own key, with the slots most events have (tickets, guide
// step, the start popup's shown mark). Each event's static model holds one and reads and writes
// through it; the event's own rules stay in the event.

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <initializer_list>
#include <vector>

class TimedEventState
{
public:
    /// Where the event's list lives. A slot of -1 is one the event does not have.
    struct Layout
    {
        const char* key = ""; // the list's store key ("jolly_santa_config"); "" for an event kept under single keys
        int count = 0;        // the values the list holds once loaded
        int ticketsSlot = -1; // the ticket count
        int guideSlot = -1;   // the guide step, kept when a new run starts
        int shownSlot = -1;   // the game time the start popup last showed, in the list
        const char* shownKey = nullptr; // or under a key of its own ("monopoly_showtime")
    };

    /// `endTime` is the event class's cached end time, the one its start rule names.
    TimedEventState(EActivitiesType type, int window, int& endTime, Layout layout);
    /// An event kept under single keys of its own, with no list and no shown mark: the clock alone.
    TimedEventState(EActivitiesType type, int window, int& endTime);

    /// Reads the scheduler's end time into the cached one; the seconds left while
    /// 0 < left <= window, else -1.
    int secondsLeft();

    StarList& list() { return list_; }

    /// The ticket count, a stored negative one read as 0.
    int tickets();
    /// Tickets = max(0, tickets + n), saved; the new count.
    int addTickets(int n);
    int guideStep();
    void setGuideStep(int step);
    /// The game time the start popup last showed; 0 when never (or the event keeps no mark).
    int popupShownAt();
    /// Marks the start popup shown now.
    void markPopupShown();
    /// A new run: the list becomes `fresh` (zeros up to the count) with the guide step and the
    /// `kept` slots carried over, saved at once.
    void restart(std::vector<int> fresh, std::initializer_list<int> kept = {});

private:
    EActivitiesType type_;
    int window_;
    int& endTime_;
    Layout layout_;
    StarList list_;
};
