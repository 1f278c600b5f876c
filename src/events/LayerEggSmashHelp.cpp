/*
 * Fills the help popup's texts in the current language and closes it again with an animation. init
 * opens the layout, keeps its timeline and binds the close button to onButton, which later plays
 * the closing frames on that timeline.
 */
#include "src/events/LayerEggSmashHelp.h"

#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/EventPopup.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

LayerEggSmashHelp* LayerEggSmashHelp::create()
{
    return eng::makeObject<LayerEggSmashHelp>();
}

bool LayerEggSmashHelp::init()
{
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(1019), 0, 108, 220);
    timeline_ = parts.timeline;
    eng::Node* panel = eng::ui::child<eng::Node>(parts.root, getTableString(41));
    // Entry and text id advance together: entries 152 to 154 receive texts 681 to 683.
    for (int i = 0; i < 3; ++i)
        LangText::setLangStringByIdWrapped(eng::ui::child<eng::ui::Text>(panel, getTableString(152 + i)), 681 + i, 2);
    // Two alternative nodes share the page: language index 0 shows entry 90, other languages show
    // entry 89 with text 503.
    eng::ui::child<eng::Node>(panel, getTableString(90))->setVisible(LangText::getLanguageIndex() == 0);
    eng::Node* other = eng::ui::child<eng::Node>(panel, getTableString(89));
    other->setVisible(LangText::getLanguageIndex() != 0);
    LangText::setLangStringById(other, 503);
    bindCloseButton(eng::ui::child<eng::ui::Button>(parts.root, getTableString(50)),
                    [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerEggSmashHelp::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    // Stops a second tap from starting the close again.
    widget->setTouchEnabled(false);
    closeWithFrames(this, timeline_.get(), 120, 140, 0.3333f);
}
