/*
 * Asks whether the paid wheel should really be given up and carries out the answer. Going back
 * closes only this popup, so the offer beneath and the full bar stay as they are. Giving up clears
 * the stored bar, tells the offer to leave and makes the wheel screen read the store again. Both
 * are looked up by name on the common host, so the popup holds no pointers to them.
 */
#include "src/minigames/LayerSuperRouletteQuit.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerSuperRoulette.h"
#include "src/minigames/LayerSuperRouletteOffer.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using S = LayerSuperRoulette;
}

LayerSuperRouletteQuit* LayerSuperRouletteQuit::create()
{
    return eng::makeObject<LayerSuperRouletteQuit>();
}

bool LayerSuperRouletteQuit::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, "super_roulette/roulette_quit.csb", kRootName, 0, 20, 220);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    std::string body = LangText::getText(S::kTexts, 8);
    LangText::setLangStringWrapped(child<eng::ui::Text>(panel, "text"), body, 3);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    // Each entry gives the button's node name, the tag onButton() tests and the label's string id.
    for (const auto& [name, tag, id] : {std::tuple{"back", 0, 10}, std::tuple{"give_up", 1, 9}})
    {
        eng::ui::Button* button = child<eng::ui::Button>(panel, name);
        button->setTag(tag);
        button->setTouchCallback(handler);
        UiTheme::updateButton85Theme(button);
        std::string label = LangText::getText(S::kTexts, id);
        LangText::setLangString(child<eng::ui::Text>(button, "Text"), label);
    }
    return true;
}

void LayerSuperRouletteQuit::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // The first accepted tap decides; a second one during the closing frames could otherwise give
    // up after the player had chosen to go back.
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    if (widget->tag() == 0)
    {
        if (timeline_)
            timeline_->play(80, 100, false);
        runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
        return;
    }
    // Must come before updateView() below, which reads the stored value. The tickets that filled
    // the bar are not returned.
    S::setProgress(0);
    if (eng::Node* host = parent())
    {
        // An offer or wheel screen that is no longer on the host is simply skipped.
        if (auto* offer = host->childAs<LayerSuperRouletteOffer>(getTableString(S::kOfferNameEntry)))
            offer->leave();
        if (auto* wheel = host->childAs<LayerSuperRoulette>(getTableString(S::kNameEntry)))
            wheel->updateView();
    }
    if (timeline_)
        timeline_->play(120, 140, false);
    // Runs alongside the offer's own closing, which has the same frames and the same 1/3 s.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}
