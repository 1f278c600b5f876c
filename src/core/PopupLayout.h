#pragma once
// The frame every popup of the core shares: its layout shifted onto the design width, a black
// dimmer behind it, the opening frames, the panel holding its widgets, its tagged buttons, the
// button press look and the closing frames.

#include "engine/base/RefCounted.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace eng
{
class Node;
namespace ui
{
class Button;
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

struct PopupParts
{
    eng::ui::LayoutRoot* root = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline;
    /// String-table entry 41, then entry 7 inside it.
    eng::Node* panel = nullptr;
};

/// Plays the opening sound, adds the layout to owner shifted right by (design width - 1280) / 2,
/// dims behind its background (entry 6) and plays frames from..to once.
PopupParts openPopupLayout(eng::Node* owner, std::string_view layout, int from, int to);
/// The same with a dimmer of alpha `dimAlpha` (the help pages dim darker).
PopupParts openPopupLayout(eng::Node* owner, std::string_view layout, int from, int to, int dimAlpha);
/// The same with an opening sound of its own (empty: none).
PopupParts openPopupLayout(eng::Node* owner, std::string_view layout, int from, int to, int dimAlpha,
                           std::string_view sound);
/// Frames 80..100, then owner leaves after 1/3 s; with the closing sound when `sound`.
void closePopupLayout(eng::Node* owner, eng::ui::Timeline* timeline, bool sound);
/// The same over frames from..to; `notice`, when given, is posted just before owner leaves.
void closePopupLayout(eng::Node* owner, eng::ui::Timeline* timeline, bool sound, int from, int to,
                      const char* notice = nullptr);
/// Gives each button of the list that is there its tag and `handler` for its touches.
void bindPopupButtons(std::initializer_list<std::pair<eng::ui::Button*, int>> buttons,
                      const std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)>& handler);
/// A popup's close button: tag 0, the close skin, `handler` on its touches. The button (null stays null).
eng::ui::Button* bindCloseButton(eng::ui::Button* close,
                                 std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)> handler);
/// A popup's main button: tag, the 85 skin, language-table text `titleId` on its title
/// (Button::title) and handler on its touches. The button (null stays null).
eng::ui::Button* bindTitledButton(eng::ui::Button* button, int tag, int titleId,
                                  std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)> handler);
/// The same with the text on the button's layout child "Text".
eng::ui::Button* bindTextButton(eng::ui::Button* button, int tag, int textId,
                                std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)> handler);
/// The press look of every popup button (0.95 and grey while held); true on the acting release.
bool popupButtonFeedback(eng::ui::Widget* widget, eng::ui::TouchEvent event);
