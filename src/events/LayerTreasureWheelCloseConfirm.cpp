/*
 * Runs the popup that asks once more before the wheel is left, built from the sale's shared popup
 * helpers. Both buttons report to one handler, which tells them apart by tag: one sends the
 * purchase message and leaves the popup open, the other hides it. The closing flag is set once and
 * blocks further presses while the closing frames play.
 */
#include "src/events/LayerTreasureWheelCloseConfirm.h"

#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/events/LayerTreasureWheelSale.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using S = LayerTreasureWheelSale;
constexpr int kLayout = 6102;
} // namespace

LayerTreasureWheelCloseConfirm* LayerTreasureWheelCloseConfirm::create()
{
    return eng::makeObject<LayerTreasureWheelCloseConfirm>();
}

bool LayerTreasureWheelCloseConfirm::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 20, 170, "twostoryOnto_unl_jumper");
    timeline_ = parts.timeline;
    eng::Node* panel = S::popupPanel(parts.root);
    S::setPopupText(panel, S::kPopupTitleEntry, 5, 3);
    S::bindPopupButton(panel, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    S::bindPopupButton(panel, 1, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    return true;
}

void LayerTreasureWheelCloseConfirm::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The feedback call stands first so that it also runs while the popup is closing; the flag
    // then stops the action.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    if (widget->tag() == 1)
        sendJavaMessage(S::kProductCode);
    else
        hide();
}

void LayerTreasureWheelCloseConfirm::hide()
{
    // hide is public and can be reached from outside as well as from the close button, so a second
    // call must not start the closing again.
    if (closing_)
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
