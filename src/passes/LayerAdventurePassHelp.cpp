/*
 * Shows the pass's help page and closes it on a touch. init() opens the layout, fills five
 * numbered text nodes and the title, and wires the close button; onButtonTouched() then plays the
 * closing frames and removes the node after a short wait. closing_ is set on the first accepted
 * touch and not cleared again, so an instance closes once.
 */
#include "src/passes/LayerAdventurePassHelp.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/passes/LayerAdventurePass.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
// String-table entries of the popup.
constexpr int kLayout = 5860;
constexpr int kCloseButton = 50;
constexpr int kTextPrefix = 5861;
constexpr int kTitleText = 5862;
constexpr int kTitlePicture = 5863;
} // namespace

LayerAdventurePassHelp* LayerAdventurePassHelp::create()
{
    return eng::makeObject<LayerAdventurePassHelp>();
}

bool LayerAdventurePassHelp::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    setName(typeName());
    PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 108);
    timeline_ = parts.timeline;
    // The text nodes are named by a shared prefix plus a number from 1 to 5, so the layout has to
    // keep that numbering.
    const auto text = [&](int n)
    { return child<eng::ui::Text>(parts.root, getTableString(kTextPrefix) + std::to_string(n)); };
    const char* file = LayerAdventurePass::kTextFile;
    LangText::setLangString(text(1), LangText::getString(file, 5));
    std::string wrapped = LangText::getString(file, 6);
    LangText::setLangStringWrapped(text(2), wrapped, 2);
    wrapped = LangText::getString(file, 7);
    LangText::setLangStringWrapped(text(3), wrapped, 3);
    wrapped = LangText::getString(file, 45);
    LangText::setLangStringWrapped(text(4), wrapped, 2);
    LangText::setLangStringById(text(5), 13);
    // The title: a picture in the first language, a text in the others.
    const bool first = LangText::getLanguageIndex() == 0;
    if (eng::ui::Text* title = child<eng::ui::Text>(parts.root, getTableString(kTitleText)))
    {
        LangText::setLangStringById(title, 143);
        title->setVisible(!first);
    }
    if (eng::Node* picture = child<eng::Node>(parts.root, getTableString(kTitlePicture)))
        picture->setVisible(first);
    if (auto* close = child<eng::ui::Button>(parts.root, getTableString(kCloseButton)))
    {
        // Tag 0 is the only one onButtonTouched() accepts.
        close->setTag(0);
        close->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
        UiTheme::updateButtonCloseTheme(close);
    }
    return true;
}

void LayerAdventurePassHelp::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // A touch that arrives during the closing frames still gets its feedback but does not queue a
    // second removal.
    if (!popupButtonFeedback(widget, event) || closing_ || widget->tag() != 0)
        return;
    closing_ = true;
    timeline_->play(120, 140, false);
    playSound("twostoryOnto_thi_tall");
    // Removal waits for frames 120 to 140, which at 60 a second last a third of a second; removing
    // at once would cut the animation off.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}
