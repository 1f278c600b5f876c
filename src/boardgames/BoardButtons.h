#pragma once
// The tagged buttons of the event boards: each button the layout holds gets its tag, the board's
// touch handler and its slot in the board's button table (tests and the host reach it there).

#include "engine/ui/Button.h"

#include <array>
#include <cstddef>
#include <utility>

namespace board_ui
{

/// A step bind(button, tag) over the table: a button that is there gets the tag and `handler`
/// and is kept at buttons[tag]; a missing one is passed over. Tags index the table.
template <std::size_t N>
auto buttonBinder(std::array<eng::ui::Button*, N>& buttons, eng::ui::Widget::TouchCallback handler)
{
    return [&buttons, handler = std::move(handler)](eng::ui::Button* button, int tag)
    {
        if (!button)
            return;
        button->setTag(tag);
        button->setTouchCallback(handler);
        buttons[std::size_t(tag)] = button;
    };
}

} // namespace board_ui
