/*
 * Shows a static help page over its parent and removes itself when its close button is tapped.
 * Setup fills three text entries, picks one of two title nodes by language and wires the button;
 * the tap then plays the closing frames and removes the node after them. It reads and changes no
 * board state.
 */
#include "src/boardgames/LayerMonopolyHelp.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

LayerMonopolyHelp* LayerMonopolyHelp::create()
{
    return eng::makeObject<LayerMonopolyHelp>();
}

bool LayerMonopolyHelp::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(5277), 0, 125, 220, "twostoryOnto_afr_odbc");
    parts.root->setName(kRootName);
    timeline_ = parts.timeline;
    eng::Node* content = tableChild<eng::Node>(parts.root, 41);
    for (auto [entry, text] : {std::pair{152, 314}, std::pair{153, 315}, std::pair{154, 316}})
        LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(content, entry), text, 3);
    // Language index 0 shows node 279 in place of the title text; other languages hide that node
    // and fill the text from the CSV.
    const bool english = LangText::getLanguageIndex() == 0;
    auto* title = tableChild<eng::ui::Text>(content, 89);
    title->setVisible(!english);
    if (!english)
        LangText::setLangString(title, LangText::getString("hit_flower_sale.csv", 14));
    tableChild<eng::Node>(content, 279)->setVisible(english);
    close_ = tableChild<eng::ui::Button>(content, 50);
    close_->setTag(0);
    UiTheme::updateButtonCloseTheme(close_);
    close_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    return true;
}

void LayerMonopolyHelp::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    // Set before the closing animation starts, so a second tap cannot restart it or queue another
    // removal.
    closing_ = true;
    timeline_->play(155, 175, false);
    playSound("twostoryOnto_thi_tall");
    // Frames 155 to 175 are 20 frames, a third of a second at 60 per second, so the node leaves as
    // the animation ends.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}
