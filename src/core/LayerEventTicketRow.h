#pragma once
// The level-won screen's row of an event whose tickets count towards its next run: made once the
// level is won, it banks the tickets the level collected into the event and runs its bar from the
// progress before to the progress after (through a full bar when a run was completed on the
// way). Each event names its row class after itself and fills in an EventTicketRowSpec.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace eng::ui
{
class ProgressBar;
class Text;
} // namespace eng::ui

/// What one event's row reads and writes.
struct EventTicketRowSpec
{
    int layoutEntry = 0;
    const char* rootName = "";
    /// The title's language file; null for the language table.
    const char* textFile = "";
    int titleText = 0;
    /// The level's tickets (the event's per-level counter).
    int* levelCount = nullptr;
    void (*addTickets)(int n) = nullptr;
    /// The badge shows while a run is paid for.
    bool (*canPlay)() = nullptr;
    /// Runs paid for, progress towards the next run, and its cost (0 read as 1).
    void (*plays)(float& runs, float& progress, float& nextCost) = nullptr;
    /// Set once the won level's tickets were banked, so a rebuilt row banks nothing more (null:
    /// the event does not guard it).
    bool* credited = nullptr;
    /// The bar starts empty rather than at the progress before.
    bool startsEmpty = false;
    /// A layout that names its nodes by string-table entry: the group holding them, then the
    /// title, progress text, bar, badge, the marker's holder and the marker. With groupEntry 0 the
    /// nodes are the root's "title", "progress", "bar", "badge" and "marker".
    int groupEntry = 0;
    int titleEntry = 0, progressEntry = 0, barEntry = 0, badgeEntry = 0, markerHolderEntry = 0, markerEntry = 0;
};

class LayerEventTicketRow : public eng::Node
{
public:
    static constexpr float kMarkerTravel = 222;

    bool init() override;
    float percentBefore() const { return before_; }
    float percentAfter() const { return after_; }
    int ticketsBanked() const { return banked_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* runsText() const { return runs_; }
    eng::ui::Text* progressText() const { return progress_; }
    eng::Node* marker() const { return marker_; }

protected:
    explicit LayerEventTicketRow(EventTicketRowSpec spec) : spec_(spec) {}

private:
    void showTexts();
    float percentNow() const;

    EventTicketRowSpec spec_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* marker_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* runs_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    float before_ = 0;
    float after_ = 0;
    int banked_ = 0;
};
