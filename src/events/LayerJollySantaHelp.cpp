/*
 * Shows the event's help popup: init fills the layout with texts and binds the close button, and
 * onButton plays the closing once, using the timeline that init kept.
 */
#include "src/events/LayerJollySantaHelp.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

LayerJollySantaHelp* LayerJollySantaHelp::create()
{
    return eng::makeObject<LayerJollySantaHelp>();
}

bool LayerJollySantaHelp::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), kRootName, 0, 108, 220);
    timeline_ = parts.timeline;
    const char* file = LayerJollySantaEvent::kTextFile;
    for (int i = 0; i < 3; ++i)
    {
        // Rows 4, 5 and 6 of the event's text file go to text_1, text_2 and text_3.
        std::string text = LangText::getString(file, 4 + i);
        LangText::setLangStringWrapped(child<eng::ui::Text>(parts.root, "text_" + std::to_string(i + 1)), text, 2);
    }
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "title_1"), 416);
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "title_2"), 328);
    bindCloseButton(child<eng::ui::Button>(parts.root, "close"),
                    [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerJollySantaHelp::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The feedback call stands first so that it still sees touches while the popup is closing;
    // closing_ then stops a second tap from starting the close again.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    closeEventPopup(this, timeline_.get(), 120, 140);
}
