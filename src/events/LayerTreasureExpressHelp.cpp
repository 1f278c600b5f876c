/*
 * Fills a page of rules for the sale and closes it on a tap. init opens the layout, sets three
 * paragraphs and a heading from the sale's own text file, and binds the close button to onButton.
 * The timeline kept by init is what onButton later uses to play the closing frames.
 */
#include "src/events/LayerTreasureExpressHelp.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/events/LayerTreasureExpressSale.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

LayerTreasureExpressHelp* LayerTreasureExpressHelp::create()
{
    return eng::makeObject<LayerTreasureExpressHelp>();
}

bool LayerTreasureExpressHelp::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), kRootName, 0, 108, 220);
    timeline_ = parts.timeline;
    eng::Node* panel = child<eng::Node>(parts.root, getTableString(41));
    const char* file = LayerTreasureExpressSale::kTextFile;
    const int entries[3] = {152, 153, 154};
    for (int i = 0; i < 3; ++i)
    {
        // Text ids 6, 7 and 8 go in order to the three labels listed in entries, each wrapped to 3
        // lines.
        std::string text = LangText::getString(file, 6 + i);
        LangText::setLangStringWrapped(child<eng::ui::Text>(panel, getTableString(entries[i])), text, 3);
    }
    eng::Node* picture = eng::ui::findChild(panel, getTableString(279));
    eng::ui::Text* title = child<eng::ui::Text>(panel, getTableString(89));
    const bool english = LangText::getLanguageIndex() == 0;
    if (picture)
        picture->setVisible(english);
    // The text heading also stands in for English when the layout has no title picture, so the
    // page is never left without a title.
    title->setVisible(!english || !picture);
    std::string heading = LangText::getString(file, 5);
    LangText::setLangStringWrapped(title, heading, 1);
    bindCloseButton(child<eng::ui::Button>(panel, getTableString(50)),
                    [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerTreasureExpressHelp::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Later taps are ignored once closing has begun, so the closing frames are started once.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    closeEventPopup(this, timeline_.get(), 120, 140);
}
