/*
 * Shows a fixed help page that a derived class picks by passing a layout entry and a root name to
 * the constructor. init() opens that layout, fills in its texts and connects the close button,
 * whose release starts the closing animation once.
 */
#include "src/core/LayerMiniGameHelp.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

bool LayerMiniGameHelp::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(layoutEntry_), rootName_, 0, 108, 220);
    timeline_ = parts.timeline;
    eng::ui::Button* close = child<eng::ui::Button>(parts.root, "Close");
    close->setTag(0);
    close->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    UiTheme::updateButtonCloseTheme(close);
    LangText::setLangStringByIdWrapped(child<eng::ui::Text>(parts.root, "Title"), 504, 2);
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "Text1"), 505);
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "Text2"), 506);
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "Text3"), 503);
    showLanguageNodes(parts.root);
    return true;
}

void LayerMiniGameHelp::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // The feedback call comes first, so it still runs for touches that arrive while the page
    // closes. The tag is not read, since only one button is connected here.
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    closing_ = true;
    closeEventPopup(this, timeline_.get(), 120, 140);
}
