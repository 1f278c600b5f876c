/*
 * Builds the rules popup from its layout, fills in the texts and then waits for the close button.
 * `init` keeps the timeline that `openEventPopup` returns, because `onButton` needs it to play the
 * closing frames. `closing_` marks the point after which releases no longer count.
 */
#include "src/events/LayerPiggyBankHelp.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/EventPopup.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

LayerPiggyBankHelp* LayerPiggyBankHelp::create()
{
    return eng::makeObject<LayerPiggyBankHelp>();
}

bool LayerPiggyBankHelp::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(266), "PiggyBankHelpRoot", 0, 108, 220);
    timeline_ = parts.timeline;
    eng::Node* panel = tableChild<eng::Node>(parts.root, 41);
    bindCloseButton(tableChild<eng::ui::Button>(panel, 50),
                    [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 152), 586, 1);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 153), 587, 2);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 154), 588, 2);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(tableChild<eng::Node>(panel, 274), getTableString(196)),
                                39);
    LangText::setLangStringById(tableChild<eng::ui::Text>(tableChild<eng::Node>(panel, 155), 277), 9);
    // The layout has two titles: a text label for the other languages and a separate node for
    // English. Language index 0 hides the label and shows the node; index 3 does the reverse.
    const bool english = LangText::getLanguageIndex() == 0;
    eng::ui::Text* title = tableChild<eng::ui::Text>(panel, 89);
    LangText::setLangStringById(title, 585);
    title->setVisible(!english);
    tableChild<eng::Node>(panel, 279)->setVisible(english);
    return true;
}

void LayerPiggyBankHelp::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    // Set before the closing frames start, so a second release during them can't start another
    // close.
    closing_ = true;
    closeWithFrames(this, timeline_.get(), 120, 140, 1.0f / 3.0f);
}
