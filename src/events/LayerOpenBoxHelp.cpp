/*
 * Builds the open-box help page from a layout, fills in its title and three text lines, and closes
 * it through its own animation. init() stores the popup's timeline, which onButton() later needs
 * to play the closing frames.
 */
#include "src/events/LayerOpenBoxHelp.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

LayerOpenBoxHelp* LayerOpenBoxHelp::create()
{
    return eng::makeObject<LayerOpenBoxHelp>();
}

bool LayerOpenBoxHelp::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), "OpenBoxHelpRoot", 0, 108, 220);
    timeline_ = parts.timeline;
    showTitlePair(parts.root, "title_picture", "title", LangText::getStringById(328));
    for (int line = 0; line < 3; ++line)
    {
        // Texts 7 to 9 of the event's text file go to the nodes line_1 to line_3.
        std::string text = LangText::getString(LayerOpenBoxEvent::kTextFile, 7 + line);
        LangText::setLangStringWrapped(child<eng::ui::Text>(parts.root, "line_" + std::to_string(line + 1)), text, 2);
    }
    eng::ui::Button* close = child<eng::ui::Button>(parts.root, getTableString(50));
    close->setTag(0);
    close->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerOpenBoxHelp::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || widget->tag() != 0 || !widget->isEnabled())
        return;
    // Disabling the button first keeps a second tap from starting the closing animation again.
    widget->setEnabled(false);
    closeWithFrames(this, timeline_.get(), 120, 140, 1.0f / 3.0f);
}
