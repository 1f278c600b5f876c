/*
 * Asks a yes or no question about starting the climb again and passes a yes to the board. Both
 * buttons share one handler: init tags them 0 and 1, and onButton disables both on the first
 * accepted tap. The popup changes no stored value itself; restartClimb on the board does the work.
 */
#include "src/events/LayerJollySantaRestart.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

LayerJollySantaRestart* LayerJollySantaRestart::create()
{
    return eng::makeObject<LayerJollySantaRestart>();
}

bool LayerJollySantaRestart::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), kRootName, 0, 35);
    timeline_ = parts.timeline;
    const char* file = LayerJollySantaEvent::kTextFile;
    LangText::setLangString(child<eng::ui::Text>(parts.root, "title"), LangText::getString(file, 8));
    LangText::setLangString(child<eng::ui::Text>(parts.root, "message"), LangText::getString(file, 9));
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    no_ = child<eng::ui::Button>(parts.root, "no");
    no_->setTag(0);
    LangText::setLangStringById(no_->title(), 87);
    no_->setTouchCallback(handler);
    yes_ = bindTitledButton(child<eng::ui::Button>(parts.root, "yes"), 1, 88, handler);
    return true;
}

void LayerJollySantaRestart::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !yes_->isEnabled())
        return;
    // The board is looked up through parent(), so this runs while the popup is still attached. If
    // no board is found, yes simply closes the popup like no.
    if (widget->tag() == 1)
        if (LayerJollySantaEvent* board = LayerJollySantaEvent::findBoard(parent()))
            board->restartClimb();
    no_->setEnabled(false);
    yes_->setEnabled(false);
    closeEventPopup(this, timeline_.get(), 80, 100);
}
