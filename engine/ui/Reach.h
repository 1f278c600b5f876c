#pragma once
// Whether a player can touch each control on screen: every shown, enabled, touchable widget under
// a node, and every node a listener that is no widget's takes touches on (a merge cell, a board's
// tiles: TouchListener::targets), is hit-tested at its centre through the stage's touch dispatch
// (a dry test: nothing is delivered), as a tap there would be. A listener that takes touches
// anywhere by design (TouchListener::anywhere: a blocker, a screen's background or scroll) names
// no point of its own. The host's `reach` and `tap` report with it.

#include "engine/base/Math.h"

#include <cstddef>
#include <string>
#include <vector>

namespace eng
{
class Node;
}

namespace eng::ui
{

struct ReachProblem
{
    enum class Kind
    {
        TakenByOther, // another node claims (and swallows) the touch first
        NothingTakes, // no listener claims a touch at the centre
        OffScreen,    // the centre lies outside the screen
        OutsideClip,  // the centre lies outside a clipping ancestor (and cannot be scrolled in)
        NoSize,       // the control's box is empty (no frame, no size): no finger can hit it
    };
    const Node* widget = nullptr; // the widget, or the node a listener takes touches on
    Vec2 centre;
    Kind kind = Kind::NothingTakes;
    /// The node that takes the touch, or the clipping ancestor; null otherwise.
    const Node* other = nullptr;
};

/// The point a tap on the node lands on: the centre of its box in the world, or of the part of
/// the box on the screen when the centre is off it and that part is a fingertip or bigger.
Vec2 tapPoint(const Node* node);

/// Whether a touch beginning at the node's tap point reaches it: it or a node inside it claims
/// the touch, or, for a node that takes no touches itself, the control it lies in or a listener
/// that is no control (a layer picking its sprites by position). `taker` gets the node whose
/// listener claims the touch last (the one that swallows it); null when nothing claims it.
bool touchReaches(const Node* node, const Node*& taker);

/// The shown, enabled, touchable widgets under root (root included), in tree order, but for the
/// items of a scroll panel that lie out of its view (scrolling brings them in) and those off the
/// screen inside a room a listener pans (TouchListener::pans: a drag brings them in).
std::vector<const Node*> touchableWidgets(const Node* root);

/// Of `widgets` (the shown, enabled, touchable, running widgets under a root, in tree order), the
/// indices of those touchableWidgets keeps: a walk that met them already need not walk again.
std::vector<size_t> keptTouchable(const std::vector<const Node*>& widgets);

/// The touchable widgets and listeners' nodes under root (root included) that a tap at their centre
/// does not reach: a listener's node is reached when its listener claims the touch.
/// One a popup's blocker (a panel over the whole screen) takes, or one a cover drawn above it hides
/// (a popup's dim or panel, engine/ui/Covers.h), is behind the popup on purpose: neither reported
/// nor counted. Such a blocker itself is reached when its centre's touch stays with it or with what
/// its popup or overlay holds above it (a guide's catcher). One inside the box of a node a listener
/// drags (TouchListener::pans: a room the player pans) is a drag away when it lies off the screen
/// (not tried, as touchableWidgets) or another layer's control takes its touch (not reported nor
/// counted). `checked` gets how many were tried.
std::vector<ReachProblem> unreachableWidgets(const Node* root, int& checked);

/// The taker's path from the running scene; for a screen's stand-in background (drawn behind a
/// screen that lacks its art), the path and "(the screen's stand-in background)"; for a popup's
/// dim, the path and "(the popup's dim)".
std::string describeTaker(const Node* taker, const Node* scene);

/// "taken by <path>", "nothing takes the touch", "off the screen" or "outside the clip of <path>",
/// paths from the running scene.
std::string describe(const ReachProblem& problem, const Node* scene);

} // namespace eng::ui
