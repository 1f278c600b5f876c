/*
 * Builds a plain page from a Form and closes it again. build opens the layout, fills the labels
 * and binds the close button, keeping the form's closing frames for later. Any button routed to
 * onButton then plays those frames, waits, calls onClosed and removes the page.
 */
#include "src/boardgames/AsiaJourneyPage.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

bool AsiaJourneyPage::build(const Form& form)
{
    const PopupParts parts =
        openPopupLayout(this, getTableString(form.layoutEntry), 0, form.openEnd, form.dimAlpha, form.sound);
    parts.root->setName(form.rootName);
    // root_ and panel_ are kept for the derived page, which can look up its own nodes once build
    // has returned.
    root_ = parts.root;
    timeline_ = parts.timeline;
    closeFrom_ = form.closeFrom;
    closeTo_ = form.closeTo;
    panel_ = eng::ui::child<eng::Node>(parts.root, getTableString(41));
    for (const Text& t : form.texts)
    {
        std::string text = LangText::getString("hit_asia_journey.csv", t.id);
        LangText::setLangStringWrapped(eng::ui::child<eng::ui::Text>(panel_, getTableString(t.widget)), text, t.lines);
    }
    if (form.helpTitle)
    {
        const bool english = LangText::getLanguageIndex() == 0;
        // The picture and the text label are exclusive, so exactly one of them is visible in any
        // language.
        eng::ui::child<eng::Node>(panel_, getTableString(90))->setVisible(english);
        auto* title = eng::ui::child<eng::ui::Text>(panel_, getTableString(89));
        title->setVisible(!english);
        LangText::setLangString(title, LangText::getString("hit_asia_journey.csv", 1));
    }
    close_ = eng::ui::child<eng::ui::Button>(panel_, getTableString(50));
    close_->setTag(0);
    UiTheme::updateButtonCloseTheme(close_);
    close_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void AsiaJourneyPage::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // closing_ is shared by all buttons of the page, so onClosed runs once even if two of them are
    // tapped in quick succession.
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    timeline_->play(closeFrom_, closeTo_, false);
    // onClosed comes before removeSelf, so the page is still attached to its parent there.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc([this] { onClosed(); }), eng::removeSelf()));
}
