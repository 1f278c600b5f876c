/*
 * Shows the popup for a finished room and hands over to the top reward popup when its button is
 * pressed. init picks the background by the current room and wires the button to onButton, which
 * plays the closing frames and opens the next popup from their callback.
 */
#include "src/home/LayerDecorateHomeRoomComplete.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/EventPopup.h"
#include "src/home/DecorateHomePopup.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerDecorateHomeTopWin.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

namespace
{
using D = LayerDecorateHomeEvent;
using decorate_home::at;
} // namespace

LayerDecorateHomeRoomComplete* LayerDecorateHomeRoomComplete::create()
{
    return eng::makeObject<LayerDecorateHomeRoomComplete>();
}

bool LayerDecorateHomeRoomComplete::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_slo_coffee");
    const PopupParts parts = decorate_home::openPopup(this, 5738, kRootName, 0, 20, 220);
    timeline_ = parts.timeline;
    // The two backgrounds exclude each other: index 0 shows the first, any other index the second.
    eng::ui::child<eng::Node>(parts.panel, "bg_1")->setVisible(D::m_index == 0);
    eng::ui::child<eng::Node>(parts.panel, "bg_2")->setVisible(D::m_index != 0);
    decorate_home::setTitle(parts.panel, 13);
    LangText::setLangStringById(at<eng::ui::Text>(parts.panel, 111), 648);
    button_ = decorate_home::wireButton(parts.panel, 136, 0,
                                        [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    LangText::setLangStringById(button_->title(), 48);
    return true;
}

void LayerDecorateHomeRoomComplete::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The enabled state doubles as the guard against a second press: the first one disables the
    // button for good, so the close can't start twice.
    if (!popupButtonFeedback(widget, event) || !button_->isEnabled())
        return;
    button_->setEnabled(false);
    closeWithFrames(this, timeline_.get(), 80, 100, 0.267f,
                    [this]
                    {
                        // The next popup goes to this popup's parent, so this node must still be
                        // attached when the callback runs.
                        D::addPopupOnce(parent(), LayerDecorateHomeTopWin::kNameEntry,
                                        [] { return (eng::Node*)LayerDecorateHomeTopWin::create(); });
                    });
}
