#pragma once
// The level HUD's counter of one event's tickets: it binds to its placeholder in the HUD's
// ticket column, shows the placeholder only while its event counts tickets, writes "x" and the
// tickets won in this level, and takes tickets that fly in from a played card. Each event's
// counter derives from it, owns the static per-level count and says when its event counts.

#include "src/core/EventScheduler.h"

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Text;
}

class NodeLevelTicket : public eng::Node
{
public:
    /// The art of a HUD holder that brings its own: the label is the "Text" of the holder's child
    /// of string-table entry 146, the holder's timeline `timelineEntry` rests at frame 0 and plays
    /// 0..40 as each ticket lands, and a ticket is a node of layout `ticketEntry` that flies in the
    /// holder's space to its origin, trailed by kTrailParticle. With ticketEntry 0 the ticket is
    /// the counter's icon, flying in the HUD as for a counter without holder art.
    struct HolderArt
    {
        int timelineEntry;
        int ticketEntry;
    };
    static constexpr const char* kTrailParticle = "unique/shor_nurse.plist";

    /// Binds the counter to placeholder and adds it to hud; the placeholder shows while the
    /// event counts tickets now. The count is left as it is (the HUD zeroes the counts).
    void setNodes(eng::Node* placeholder, eng::Node* hud);
    /// Re-applies the show rule to the placeholder.
    void updateVisible();
    /// The placeholder is shown: the counter takes a slot of the column.
    bool isShown() const;
    eng::Node* placeholder() const { return placeholder_.get(); }
    /// The label reads "x" and the count.
    void updateView();
    /// Adds n to this level's tickets at once and flies a ticket from `from` (world coordinates)
    /// to the widget with the sound "ticket_move"; the label follows when it lands. n < 1 does
    /// nothing. An event's counter may fly its own way.
    virtual void flyTicket(eng::Vec2 from, int n);

    int levelCount() const { return *count_; }
    /// Whether the event counts tickets now; by default its scheduler end time lies after now
    /// and at most the window ahead.
    virtual bool countsTicketsNow() const;
    /// Tickets still flying to the widget.
    int ticketsInFlight() const { return inFlight_; }
    /// The holder's timeline of a counter with HolderArt, once bound; null otherwise.
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

    static constexpr const char* kFlySound = "ticket_move";
    static constexpr const char* kLandSound = "ticket_move_down";

protected:
    /// Called at the end of setNodes: a counter whose widget has its own label path or timeline
    /// binds them here.
    virtual void bound(eng::Node* placeholder) { (void)placeholder; }
    /// Called when a flying ticket reaches the widget, before the label follows.
    virtual void landed() {}
    /// Seconds of a ticket's flight from start to end in the HUD's space: the distance at 1280
    /// points a second by default.
    virtual float flightSeconds(eng::Vec2 start, eng::Vec2 end) const;
    void setLabel(eng::ui::Text* label) { label_ = label; }

    NodeLevelTicket(int* count, EActivitiesType type, int window, const char* icon)
        : count_(count), type_(type), window_(window), icon_(icon)
    {
    }
    NodeLevelTicket(int* count, EActivitiesType type, int window, HolderArt art)
        : count_(count), type_(type), window_(window), icon_(nullptr), art_(art)
    {
    }
    /// The holder's label and timeline of HolderArt, the ticket flying as `icon`.
    NodeLevelTicket(int* count, EActivitiesType type, int window, const char* icon, int holderTimelineEntry)
        : count_(count), type_(type), window_(window), icon_(icon), art_{holderTimelineEntry, 0}
    {
    }

private:
    /// flyTicket of a counter with HolderArt.
    void flyHolderTicket(eng::Vec2 from, int n);

    int* count_;
    EActivitiesType type_;
    int window_;
    const char* icon_;
    HolderArt art_{0, 0};
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::Node> placeholder_;
    eng::Node* hud_ = nullptr;
    eng::ui::Text* label_ = nullptr;
    int inFlight_ = 0;
};
