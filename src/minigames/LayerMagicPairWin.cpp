/*
 * Opens the win banner and starts its own removal timer, so it leaves with or without a tap.
 */
#include "src/minigames/LayerMagicPairWin.h"

#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"

LayerMagicPairWin* LayerMagicPairWin::create()
{
    return eng::makeObject<LayerMagicPairWin>();
}

bool LayerMagicPairWin::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts =
        openPopupLayout(this, getTableString(kLayoutEntry), 0, 180, 170, "twostoryOnto_for_trousers");
    parts.root->setName(kRootName);
    timeline_ = parts.timeline;
    close_ = bindCloseButton(eng::ui::child<eng::ui::Button>(parts.panel, "CloseButton"),
                             [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    // The timer is an action on the banner itself and touches nothing else, so closing early needs
    // no further step here.
    runAction(eng::seq(eng::delay(kShowSeconds), eng::removeSelf()));
    return true;
}

void LayerMagicPairWin::onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Only a touch that popupButtonFeedback accepts removes the banner; other touch events leave
    // it up.
    if (popupButtonFeedback(widget, event))
        removeFromParent();
}
