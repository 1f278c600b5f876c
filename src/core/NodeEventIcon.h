#pragma once
// The map icon of a timed event: a button with the event's time left, checked every second and
// hidden while the event does not run; a tap opens the event's start popup where it has one. An
// icon is either the plain button and label (init) or stands on its own layout (initOnLayout),
// whose button, countdown plate and badge it binds. Each event's icon is a small subclass naming
// its event.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <string>
#include <string_view>

namespace eng::ui
{
class Button;
class Image;
class LayoutRoot;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeEventIcon : public eng::Node
{
public:
    /// String-table entries of the children an icon's layout names: the button, the count badge
    /// and the countdown's plate.
    static constexpr int kButtonEntry = 10;
    static constexpr int kBadgeEntry = 121;
    static constexpr int kPlateEntry = 128;

    bool init() override;

    /// Shows the time left; hides the icon while the event is not running.
    virtual void updateView();
    void onTap(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The countdown label.
    eng::ui::Text* label() const { return label_; }
    /// The node the map scene scales by 1.15: the countdown label, or the whole layout for an
    /// icon whose layout says so.
    virtual eng::Node* mapScaledNode() const;
    /// The icon's own layout, null for an icon of the plain button and label.
    eng::ui::LayoutRoot* layout() const { return layout_; }
    /// The button a tap on the icon lands on; the icon guides point at its centre.
    eng::ui::Button* button() const { return button_; }
    /// The countdown background of the map icons for a UI theme; empty for theme 0 (the layout's).
    static const char* countdownImage(int theme);

protected:
    /// What a tap opens: the map's start popup of the event by default; an icon whose event opens
    /// its own screen overrides it.
    virtual void openEvent();
    /// The sound of a tap; null for an icon whose tap is silent.
    virtual const char* tapSound() const { return "twostoryOnto_htt_zoo"; }
    /// The countdown's text for the seconds left: formatTime.
    virtual std::string countdownText(int secondsLeft) const;
    /// Under ui themes 1 to 6 the button takes the theme's countdown background and the time left
    /// turns white; theme 0 keeps the layout's look.
    void applyCountdownTheme();
    /// The event's time left, below 0 while it does not run.
    int secondsLeft() const { return secondsLeft_(); }
    /// Adds the icon's own layout (string-table entry `layoutEntry`, named `rootName`) below the
    /// button: under UI themes 1..6 its countdown plate (entry 128) takes the theme's picture and
    /// the countdown turns white; its badge (entry 121) and the badge's "Text" are bound.
    eng::ui::LayoutRoot* addThemedLayout(int layoutEntry, std::string_view rootName, eng::Node*& badge,
                                         eng::ui::Text*& badgeText);
    /// Builds the icon on its own layout in place of init(): the layout of string-table entry
    /// `layoutEntry`, named `rootName` (host paths reach it), is added and its timeline kept; its
    /// child entry 10 is the button that takes the tap. The icon then names its countdown with
    /// bindCountdown and refreshes every second.
    bool initOnLayout(int layoutEntry, std::string_view rootName);
    /// The layout's timeline (initOnLayout).
    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    /// The countdown is `text`; under UI themes 1..6 `plate` takes the theme's picture and the
    /// text turns opaque white; theme 0 keeps the layout's look.
    void bindCountdown(eng::ui::Image* plate, eng::ui::Text* text);
    /// Adds the screen `make` builds to the main scene (the running scene without one) at z 0 under
    /// the name of string-table entry `nameEntry`, unless one is open there already.
    static void openOnMainScene(int nameEntry, eng::Node* (*make)());
    /// `secondsLeft` reads the event's time left (below 0 while it does not run); a tap opens the
    /// map's start popup `startPopup`, none when it is below 0 (the event's layer has no screen yet).
    NodeEventIcon(int (*secondsLeft)(), int startPopup) : secondsLeft_(secondsLeft), startPopup_(startPopup) {}

private:
    /// The tap handler, the one-second tick and the first refresh.
    void startTicking();

    int (*secondsLeft_)();
    int startPopup_;
    eng::ui::LayoutRoot* layout_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* label_ = nullptr;
};
