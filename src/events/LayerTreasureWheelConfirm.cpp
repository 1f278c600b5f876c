/*
 * Offers the spin again when the player tries to leave the wheel. It fills three texts and wires
 * three buttons to one handler: the purchase button sends the product message and keeps the popup
 * open, while the two close buttons share a tag and play the closing frames. Once closing has
 * begun, later presses have no effect.
 */
#include "src/events/LayerTreasureWheelConfirm.h"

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
constexpr int kLayout = 6101;
constexpr int kSecondText = 6109;
constexpr int kSecondClose = 6110;
} // namespace

LayerTreasureWheelConfirm* LayerTreasureWheelConfirm::create()
{
    return eng::makeObject<LayerTreasureWheelConfirm>();
}

bool LayerTreasureWheelConfirm::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 20, 170, "twostoryOnto_unl_jumper");
    timeline_ = parts.timeline;
    eng::Node* panel = S::popupPanel(parts.root);
    S::setPopupText(panel, S::kPopupTitleEntry, 12, 0);
    S::setPopupText(panel, S::kPopupTextEntry, 13, 2);
    S::setPopupText(panel, kSecondText, 14, 0);
    S::bindPopupButton(panel, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    S::bindPopupButton(panel, 1, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    // This second way out has its own table entry, which bindPopupButton does not look up, so it
    // is wired by hand. Tag 0 sends it down the same path as the ordinary close button, and no
    // button theme is applied to it.
    eng::ui::Button* second = eng::ui::child<eng::ui::Button>(panel, getTableString(kSecondClose));
    second->setTag(0);
    second->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    return true;
}

void LayerTreasureWheelConfirm::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // Returns before closing_ is set, so the popup stays usable if the purchase is not completed
    // and the button can be pressed again.
    if (widget->tag() == 1)
    {
        playSound("twostoryOnto_htt_zoo");
        sendJavaMessage(S::kProductCode);
        return;
    }
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
