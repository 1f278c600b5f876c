#pragma once
// The map icon of a timed event: a button with the event's time left under it, checked every
// second and hidden while the event does not run; a tap opens the event's start popup where it
// has one. Each event's icon is a small subclass naming its event.

#include "engine/scene/Node.h"

#include <string_view>

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeEventIcon : public eng::Node
{
public:
    bool init() override;

    /// Shows the time left; hides the icon while the event is not running.
    virtual void updateView();
    void onTap(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The label the map scene scales.
    eng::ui::Text* label() const { return label_; }
    /// The button a tap on the icon lands on; the icon guides point at its centre.
    eng::ui::Button* button() const { return button_; }
    /// The countdown background of the map icons for a UI theme; empty for theme 0 (the layout's).
    static const char* countdownImage(int theme);

protected:
    /// What a tap opens: the map's start popup of the event by default; an icon whose event opens
    /// its own screen overrides it.
    virtual void openEvent();
    /// The sound of a tap.
    virtual const char* tapSound() const { return "twostoryOnto_htt_zoo"; }
    /// Under ui themes 1 to 6 the button takes the theme's countdown background and the time left
    /// turns white; theme 0 keeps the layout's look.
    void applyCountdownTheme();
    /// The event's time left, below 0 while it does not run.
    int secondsLeft() const { return secondsLeft_(); }
    /// Adds the icon's count badge (string-table entry 121) at (40, 40) over the button, with its
    /// label named `labelName`; the label is returned and the badge put in `badge`.
    eng::ui::Text* addBadge(eng::Node*& badge, std::string_view labelName = "Text");
    /// Adds the icon's own layout (string-table entry `layoutEntry`, named `rootName`) below the
    /// button: under UI themes 1..6 its countdown plate (entry 128) takes the theme's picture and
    /// the countdown turns white; its badge (entry 121) and the badge's "Text" are bound.
    eng::ui::LayoutRoot* addThemedLayout(int layoutEntry, std::string_view rootName, eng::Node*& badge,
                                         eng::ui::Text*& badgeText);
    /// Adds the screen `make` builds to the main scene (the running scene without one) at z 0 under
    /// the name of string-table entry `nameEntry`, unless one is open there already.
    static void openOnMainScene(int nameEntry, eng::Node* (*make)());
    /// `secondsLeft` reads the event's time left (below 0 while it does not run); a tap opens the
    /// map's start popup `startPopup`, none when it is below 0 (the event's layer has no screen yet).
    NodeEventIcon(int (*secondsLeft)(), int startPopup) : secondsLeft_(secondsLeft), startPopup_(startPopup) {}

private:
    int (*secondsLeft_)();
    int startPopup_;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* label_ = nullptr;
};
