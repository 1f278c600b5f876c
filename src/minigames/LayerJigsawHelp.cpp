/*
 * Shows the event's help texts and puts the die back when the player leaves. The event layer adds
 * this popup beside itself, and the two share no pointer: init and the closing step switch the die
 * between flat and solid through static calls on LayerJigsawEvent.
 */
#include "src/minigames/LayerJigsawHelp.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerJigsawEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

LayerJigsawHelp* LayerJigsawHelp::create()
{
    return eng::makeObject<LayerJigsawHelp>();
}

bool LayerJigsawHelp::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    LayerJigsawEvent::showFlatDie();
    const char* file = "hit_flower_sale.csv";
    const PopupParts parts = openPopupLayout(this, "jigsaw/jigsaw_help.csb", 0, 108, 170, "twostoryOnto_afr_odbc");
    if (parts.root)
        parts.root->setName(kRootName);
    timeline_ = parts.timeline;
    showEventTitle(parts.root, LangText::getText(file, 14));
    // The pages use the entries right after the title's 14: page 0 takes 15 and page 2 takes 17.
    for (int page = 0; page < 3; ++page)
        LangText::setLangString(child<eng::ui::Text>(parts.root, "page_" + std::to_string(page)),
                                LangText::getText(file, 15 + page));
    button_ = child<eng::ui::Button>(parts.root, "close");
    button_->setTag(0);
    UiTheme::updateButtonCloseTheme(button_);
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerJigsawHelp::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // Stops a second press from starting another closing sequence.
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    if (timeline_)
        timeline_->play(120, 140, false);
    // The wait matches the 20 closing frames at 60 a second, and the popup still closes if no
    // timeline was loaded.
    runAction(
        eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc([] { LayerJigsawEvent::showSolidDie(); }), eng::removeSelf()));
}
