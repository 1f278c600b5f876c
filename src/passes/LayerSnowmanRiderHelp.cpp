/*
 * Builds a page from a layout, fills its texts and wires one button. init() keeps the layout's
 * timeline so that onButton() can play a closing stretch on it before the node removes itself.
 */
#include "src/passes/LayerSnowmanRiderHelp.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/passes/LayerSnowmanRiderPopups.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

LayerSnowmanRiderHelp* LayerSnowmanRiderHelp::create()
{
    return eng::makeObject<LayerSnowmanRiderHelp>();
}

bool LayerSnowmanRiderHelp::init()
{
    using eng::ui::Text;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(snowman_popups::kHelpLayout), 0, 108, 220);
    parts.root->setName("SnowmanRiderHelpRoot");
    timeline_ = parts.timeline;
    // (text id, lines) of the three help texts; the fourth line is plain.
    constexpr int kTexts[3][2] = {{611, 3}, {612, 2}, {613, 3}};
    // Child names are a string-table prefix plus a number from 1, so i = 0 fills text 1 with
    // language text 611 wrapped to 3 lines.
    for (int i = 0; i < 3; ++i)
        LangText::setLangStringByIdWrapped(
            eng::ui::child<Text>(parts.panel, getTableString(snowman_popups::kHelpText) + std::to_string(i + 1)),
            kTexts[i][0], kTexts[i][1]);
    LangText::setLangStringById(
        eng::ui::child<Text>(parts.panel, getTableString(snowman_popups::kHelpText) + std::to_string(4)), 143);
    snowman_popups::showTitle(parts.panel, 613);
    bindCloseButton(eng::ui::child<eng::ui::Button>(parts.root, getTableString(snowman_popups::kClose)),
                    [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerSnowmanRiderHelp::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    // Touch goes off before the closing starts, so a second tap cannot queue another removal while
    // the node is still on screen.
    widget->setTouchEnabled(false);
    if (timeline_)
        timeline_->play(120, 140, false);
    playSound("twostoryOnto_thi_tall");
    // The removal waits a third of a second, the length of frames 120 to 140 at 60 frames a
    // second; a shorter delay would cut the closing off.
    runAction(eng::seq(eng::delay(0.3333f), eng::removeSelf()));
}
