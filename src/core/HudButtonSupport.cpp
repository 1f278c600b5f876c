/*
 * Finds a HUD node's button for a caller's touch handler, and gives such handlers a shared press
 * look and a yes or no on whether the tap counts.
 */
#include "src/core/HudButtonSupport.h"

#include "src/core/GameEffects.h"
#include "src/core/StringTable.h"

#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"

namespace hud
{

eng::ui::Button* bindButton(eng::Node* hud, std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)> handler)
{
    eng::ui::Button* button = eng::ui::child<eng::ui::Button>(hud, getTableString(kButtonEntry));
    if (button)
        button->setTouchCallback(std::move(handler));
    return button;
}

bool hudPress(eng::ui::Widget* widget, eng::ui::TouchEvent event, bool zoom)
{
    switch (event)
    {
    case eng::ui::TouchEvent::Began:
        widget->setColor({180, 180, 180});
        if (zoom)
            widget->setScale(0.95f);
        return false;
    // A moving finger keeps the pressed look; it is undone only by Ended or Cancelled.
    case eng::ui::TouchEvent::Moved:
        return false;
    case eng::ui::TouchEvent::Cancelled:
    case eng::ui::TouchEvent::Ended:
        widget->setColor({255, 255, 255});
        if (zoom)
            widget->setScale(1.0f);
        break;
    }
    // Cancelled has restored the look above but is no tap, so it makes no sound and returns false.
    if (event != eng::ui::TouchEvent::Ended)
        return false;
    playSound("twostoryOnto_htt_zoo");
    return true;
}

} // namespace hud
