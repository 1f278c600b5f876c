#pragma once
// The map icon of a ticket event on its own layout: the layout looping frames 0..110 under the
// button, the countdown on the theme's plate, a badge with the plays the tickets pay for, and a
// tap that opens the event's screen. Each event's icon names its layout, its root and its counts.

#include "src/core/NodeEventIcon.h"

#include "engine/base/RefCounted.h"
#include "engine/ui/Timeline.h"

#include <string>
#include <string_view>

namespace eng::ui
{
class LayoutRoot;
class Text;
} // namespace eng::ui

class NodeBadgeEventIcon : public NodeEventIcon
{
public:
    bool init() override;

    /// The countdown as formatTime, hidden once the event is over; the badge shows paidPlays()
    /// and hides while ticketsPay() is false.
    void updateView() override;
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::ui::Text* countdown() const { return countdown_; }

protected:
    /// The layout of string-table entry `layoutEntry` is named `rootName` (host paths reach it).
    NodeBadgeEventIcon(int (*secondsLeft)(), int layoutEntry, std::string_view rootName)
        : NodeEventIcon(secondsLeft, -1), layoutEntry_(layoutEntry), rootName_(rootName)
    {
    }
    /// Whether the tickets pay for at least one play.
    virtual bool ticketsPay() const = 0;
    /// How many plays the tickets pay for.
    virtual int paidPlays() const = 0;
    /// Writes the countdown's text (plain by default).
    virtual void setCountdownText(const std::string& text);

private:
    int layoutEntry_;
    std::string_view rootName_;
    eng::ui::LayoutRoot* layout_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
};
