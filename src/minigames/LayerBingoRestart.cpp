/*
 * Shows a popup with one wrapped text and one button, and hands control back to the event layer
 * when the button is pressed. A press disables the button, plays the closing frames and, after a
 * third of a second, tells the event layer that the popup has closed, posts the map's
 * check-show-layer notification and removes the popup. The event layer is looked up by name among
 * the parent's children, so the popup has to be added beside it.
 */
#include "src/minigames/LayerBingoRestart.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerPandaBingoEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

LayerBingoRestart* LayerBingoRestart::create()
{
    return eng::makeObject<LayerBingoRestart>();
}

bool LayerBingoRestart::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, kLayout, kRootName);
    timeline_ = parts.timeline;
    std::string text = LangText::getText("hit_bingo.csv", 14);
    LangText::setLangStringWrapped(child<eng::ui::Text>(parts.root, "text"), text, 2);
    button_ = child<eng::ui::Button>(parts.root, "ok");
    button_->setTag(0);
    UiTheme::updateButton85Theme(button_);
    LangText::setLangStringById(button_->title(), 3);
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerBingoRestart::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !button_->isEnabled())
        return;
    // Blocks a second press during the closing delay, which would run the closing sequence twice.
    button_->setEnabled(false);
    playSound("twostoryOnto_thi_tall");
    if (timeline_)
        timeline_->play(80, 100, false);
    // The callback runs before removeSelf because it needs parent(), which is available only while
    // the popup is attached. If the event layer is not found, the notification is still posted.
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               eng::Node* host = parent();
                               const std::string name = getTableString(LayerPandaBingoEvent::kNameEntry);
                               if (auto* event =
                                       host ? dynamic_cast<LayerPandaBingoEvent*>(host->childByName(name)) : nullptr)
                                   event->onPopupClosed();
                               eng::Notifications::instance().post(MapScene::kCheckShowLayerNotification);
                           }),
                       eng::removeSelf()));
}
