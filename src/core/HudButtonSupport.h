#pragma once
// What the map's HUD buttons share: binding to their node of the map layout, the touch look
// (grey 180 and, for some, scale 0.95 while pressed) and the tap sound.

#include <functional>

namespace eng
{
class Node;
namespace ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

namespace hud
{

/// String-table entries the HUD widgets find their children by.
inline constexpr int kButtonEntry = 10;
inline constexpr int kBadgeEntry = 121;
inline constexpr int kTimeEntry = 679;

/// The widget's button on its map node (entry kButtonEntry), made when the layout has none.
eng::ui::Button* bindButton(eng::Node* hud, std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)> handler);
/// Grey while pressed (scaled 0.95 too when zoom), white and 1 again on release or cancel; true
/// for a release, which plays "twostoryOnto_htt_zoo".
bool hudPress(eng::ui::Widget* widget, eng::ui::TouchEvent event, bool zoom);

} // namespace hud
