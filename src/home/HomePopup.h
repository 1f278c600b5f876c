#pragma once
// What the home events' screens (decorate home, panda home) share: the title pair of a popup and
// the wiring of its buttons. Their closing frames and main buttons are the events' steps
// (src/events/EventPopup.h).

#include <functional>
#include <string_view>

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

/// Title picture (string-table entry 90) for language 0, else label 89 with text `textId`: from
/// the text file `textFile`, or the language text when it is empty.
void setHomeTitle(eng::Node* holder, int textId, std::string_view textFile = {});
/// Gives the button its tag and handler; a null button is skipped. The button.
eng::ui::Button* wireHomeButton(eng::ui::Button* button, int tag,
                                const std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)>& handler);
