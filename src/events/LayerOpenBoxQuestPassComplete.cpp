/*
 * Confirms a bought pass, then brings the popups around it up to date before it leaves. init fills
 * the layout and binds one button; its press runs a timed sequence that closes the buy popup,
 * refreshes the pass and the event layer, and removes this node. The others are found by name or
 * by search under the shared parent at the moment they are needed, so whichever of them is not
 * open is skipped.
 */
#include "src/events/LayerOpenBoxQuestPassComplete.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/events/LayerOpenBoxQuestPass.h"
#include "src/events/LayerOpenBoxQuestPassBuy.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace
{
using B = LayerOpenBoxEvent;
} // namespace

LayerOpenBoxQuestPassComplete* LayerOpenBoxQuestPassComplete::create()
{
    return eng::makeObject<LayerOpenBoxQuestPassComplete>();
}

bool LayerOpenBoxQuestPassComplete::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), "OpenBoxQuestPassCompleteRoot", 0, 20);
    timeline_ = parts.timeline;
    eng::Node* inner = tableChild<eng::Node>(tableChild<eng::Node>(parts.root, 41), 7);
    LangText::setLangStringById(tableChild<eng::ui::Text>(inner, 89), 17);
    tableChild<eng::Sprite>(inner, 424)->setPicture(LayerOpenBoxQuestPass::getVipIconName(0, B::getPassState()));
    button_ = bindTitledButton(tableChild<eng::ui::Button>(inner, 136), 0, 3,
                               [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerOpenBoxQuestPassComplete::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || widget->tag() != 0 || !button_->isEnabled())
        return;
    // Disabled first, so that a second press fails the test above and cannot queue the sequence
    // twice.
    button_->setEnabled(false);
    playClosingFrames(timeline_.get());
    // The order matters: this popup's closing frames get 1/3 s, then the buy popup starts its own
    // 1/3 s close, and the second delay waits that out before the views beneath are refreshed. The
    // popup leaves about 2/3 s after the press. removeSelf has to stay last because both callbacks
    // reach the others through parent().
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               // close() does nothing on a buy popup that is already closing, so
                               // this call needs no test of its own.
                               if (eng::Node* host = parent())
                                   if (auto* buy = host->childAs<LayerOpenBoxQuestPassBuy>(
                                           getTableString(LayerOpenBoxQuestPassBuy::kNameEntry)))
                                       buy->close();
                           }),
                       eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               eng::Node* host = parent();
                               if (!host)
                                   return;
                               if (auto* pass = host->childAs<LayerOpenBoxQuestPass>(
                                       getTableString(LayerOpenBoxQuestPass::kNameEntry)))
                                   pass->updateView();
                               if (B* board = B::findBoard(host))
                                   board->updateView();
                           }),
                       eng::removeSelf()));
}
