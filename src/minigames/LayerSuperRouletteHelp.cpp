/*
 * Builds a popup of three wrapped text lines, a title and a close button, and takes it away again
 * after a tap. init() opens the layout and wires the button to onButton(), which plays the closing
 * frames and then removes the node. The page reads and changes nothing of the roulette's stored
 * state, so it can open and close at any time.
 */
#include "src/minigames/LayerSuperRouletteHelp.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerSuperRoulette.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

LayerSuperRouletteHelp* LayerSuperRouletteHelp::create()
{
    return eng::makeObject<LayerSuperRouletteHelp>();
}

bool LayerSuperRouletteHelp::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, "super_roulette/roulette_help.csb", kRootName, 0, 108, 220);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    // Each entry gives the node's name, the string's id and the line count for wrapping. String 8
    // is also the body of the quit popup, so a new wording shows in both.
    for (const auto& [name, id, lines] :
         {std::tuple{"text_6", 6, 2}, std::tuple{"text_7", 7, 2}, std::tuple{"text_8", 8, 3}})
    {
        std::string line = LangText::getText(LayerSuperRoulette::kTexts, id);
        LangText::setLangStringWrapped(child<eng::ui::Text>(panel, name), line, lines);
    }
    const bool english = LangText::getLanguageIndex() == 0;
    eng::ui::Text* title = child<eng::ui::Text>(panel, "title");
    // The title comes from a different string table than the lines above.
    std::string titleText = LangText::getText("hit_treasure_express.csv", 5);
    LangText::setLangString(title, titleText);
    title->setVisible(!english);
    child<eng::Node>(panel, "title_image")->setVisible(english);
    eng::ui::Button* close = child<eng::ui::Button>(panel, "close");
    close->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    UiTheme::updateButtonCloseTheme(close);
    return true;
}

void LayerSuperRouletteHelp::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // Blocks a second tap during the closing frames, which would start the sequence again.
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    if (timeline_)
        timeline_->play(120, 140, false);
    // The node has to stay for 1/3 s, or frames 120 to 140 would not be seen.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}
