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
class ColorLayer;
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

/// Which listeners come before a popup's dim when it takes the touches around the panel.
enum class DimOver
{
    /// The popup's controls and its layer's own listeners (a popup in a layer of its own, the
    /// layout root's parent).
    ItsLayer,
    /// The popup layout's own controls only: for a popup laid into a screen's layer beside the
    /// screen's own layout, whose controls and listeners under the popup get nothing.
    ItsLayout,
};

/// A black layer of alpha `alpha`, the size of `background` (a node of `root`) and scaled `scale`,
/// behind background's children; null background: none. The dim takes the touches landing on it
/// that the popup lets through, while it is in the tree and shown: no tap around the panel reaches
/// what lies below the popup. The dim.
eng::ColorLayer* addTouchDim(eng::ui::LayoutRoot* root, eng::Node* background, int alpha, float scale = 1.2f,
                             DimOver over = DimOver::ItsLayer);
/// A cover laid over a screen's controls for a while (an overlay shown while rewards fly): while it
/// is in the tree and shown, the touches landing on it go to nothing drawn below it.
void blockTouchesUnder(eng::Node* cover);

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
