#pragma once
// The level HUD's counter of one event's tickets: it binds to its placeholder in the HUD's
// ticket column, shows the placeholder only while its event counts tickets, writes "x" and the
// tickets won in this level, and takes tickets that fly in from a played card. Each event's
// counter derives from it, owns the static per-level count and says when its event counts.

#include "src/core/EventScheduler.h"

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Text;
}

class NodeLevelTicket : public eng::Node
{
public:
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
    void setLevelCount(int n) { *count_ = n; }
    /// Whether the event counts tickets now; by default its scheduler end time lies after now
    /// and at most the window ahead.
    virtual bool countsTicketsNow() const;
    /// Tickets still flying to the widget.
    int ticketsInFlight() const { return inFlight_; }

    static constexpr const char* kFlySound = "ticket_move";
    static constexpr const char* kLandSound = "ticket_move_down";

protected:
    /// Called at the end of setNodes: a counter whose widget has its own label path or timeline
    /// binds them here.
    virtual void bound(eng::Node* placeholder) { (void)placeholder; }
    /// Called when a flying ticket reaches the widget, before the label follows.
    virtual void landed() {}
    void setLabel(eng::ui::Text* label) { label_ = label; }

    NodeLevelTicket(int* count, EActivitiesType type, int window, const char* icon)
        : count_(count), type_(type), window_(window), icon_(icon)
    {
    }

private:
    int* count_;
    EActivitiesType type_;
    int window_;
    const char* icon_;
    eng::Ptr<eng::Node> placeholder_;
    eng::Node* hud_ = nullptr;
    eng::ui::Text* label_ = nullptr;
    int inFlight_ = 0;
};
