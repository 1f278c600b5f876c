/*
 * Tells the player that tickets are short and offers a way to the level-start popup. init fills
 * the texts and gives both buttons one handler, which tells them apart by tag. The first accepted
 * tap disables both buttons, then either closes the popup or swaps it for the start popup.
 */
#include "src/events/LayerJollySantaNotEnoughTickets.h"

#include "src/core/MapScene.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

LayerJollySantaNotEnoughTickets* LayerJollySantaNotEnoughTickets::create()
{
    return eng::makeObject<LayerJollySantaNotEnoughTickets>();
}

bool LayerJollySantaNotEnoughTickets::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), kRootName, 0, 35);
    timeline_ = parts.timeline;
    const char* file = LayerJollySantaEvent::kTextFile;
    std::string message = LangText::getString(file, 16);
    LangText::setLangStringWrapped(child<eng::ui::Text>(parts.root, "message"), message, 2);
    LangText::setLangString(child<eng::ui::Text>(parts.root, "title"), LangText::getString(file, 13));
    LangText::setLangString(child<eng::ui::Text>(parts.root, "hint"), LangText::getString(file, 14));
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    close_ = bindCloseButton(child<eng::ui::Button>(parts.root, "close"), handler);
    go_ = bindTitledButton(child<eng::ui::Button>(parts.root, "go"), 1, 39, handler);
    return true;
}

void LayerJollySantaNotEnoughTickets::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // go_ stands for both buttons, since they are disabled together; once either is accepted,
    // later taps end here.
    if (!popupButtonFeedback(widget, event) || !go_->isEnabled())
        return;
    close_->setEnabled(false);
    go_->setEnabled(false);
    if (widget->tag() != 1)
    {
        closeEventPopup(this, timeline_.get(), 80, 100);
        return;
    }
    // The board stays underneath; the level-start popup opens over it from the main scene.
    playClosingFrames(timeline_.get());
    // The start popup opens after about 0.08 s and this node is removed 0.25 s later, at about
    // 0.33 s, so the two overlap briefly. The callback captures nothing and so does not depend on
    // this popup.
    runAction(eng::seq(eng::delay(0.083333336f), eng::callFunc([] { MapScene::showStartPopup(kStartPopup); }),
                       eng::delay(0.25f), eng::removeSelf()));
}
