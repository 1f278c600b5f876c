/*
 * Fills the wheel's rules popup with three help texts and a title, then closes it on its button.
 * `init` stores the timeline that `onButtonTouched` later needs for the closing frames; the panel,
 * title and button go through helpers of `LayerTreasureWheelSale`.
 */
#include "src/events/LayerSaleTreasureWheelHelp.h"

#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerTreasureWheelSale.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using S = LayerTreasureWheelSale;
constexpr int kLayout = 6103;
constexpr int kHelpTextPrefix = 6111;
} // namespace

LayerSaleTreasureWheelHelp* LayerSaleTreasureWheelHelp::create()
{
    return eng::makeObject<LayerSaleTreasureWheelHelp>();
}

bool LayerSaleTreasureWheelHelp::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 108, 220, "twostoryOnto_afr_odbc");
    timeline_ = parts.timeline;
    eng::Node* panel = S::popupPanel(parts.root);
    // Text ids and widget names advance together: k = 0, 1, 2 puts texts 9, 10, 11 into the
    // widgets whose names end in 0, 1, 2.
    for (int k = 0; k < 3; ++k)
    {
        std::string s = LangText::getString(S::kTextFile, 9 + k);
        LangText::setLangStringWrapped(
            eng::ui::child<eng::ui::Text>(panel, getTableString(kHelpTextPrefix) + std::to_string(k)), s, 3);
    }
    S::setPopupText(panel, S::kPopupTitleEntry, 16, 0);
    S::bindPopupButton(panel, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    return true;
}

void LayerSaleTreasureWheelHelp::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // Set first, so further releases during the closing frames are ignored.
    closing_ = true;
    closeWithFrames(this, timeline_.get(), 120, 140, 1.0f / 3.0f);
}
