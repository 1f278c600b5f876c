/*
 * Builds the quit popup and acts on the first button accepted: staying only closes the popup,
 * while quitting removes the board from the shared parent and later puts the entry layer there.
 */
#include "src/minigames/LayerMagicPairQuit.h"

#include "src/core/GameEffects.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerMagicPairBoard.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Widget.h"

LayerMagicPairQuit* LayerMagicPairQuit::create()
{
    return eng::makeObject<LayerMagicPairQuit>();
}

bool LayerMagicPairQuit::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, quitPopupLayout("lifeboat/poli_delegate.csb"), kRootName);
    timeline_ = parts.timeline;
    buttons_ = bindQuitPopup(parts.root, {.title = 512, .titleLines = 2, .message = 511, .stay = 514, .quit = 513},
                             kTagContinue, kTagQuit,
                             [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    return true;
}

void LayerMagicPairQuit::onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Once closing_ is set, further taps do nothing, so the entry layer cannot be reopened twice.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    if (widget->tag() != kTagQuit)
    {
        closeEventPopup(this, timeline_.get());
        return;
    }
    playSound("twostoryOnto_thi_tall");
    if (timeline_)
        timeline_->play(80, 100, false);
    if (eng::Node* host = parent())
        host->removeChildByName(getTableString(LayerMagicPairBoard::kNameEntry));
    // The popup outlives the board as its sibling and carries the delayed step. It must remove
    // itself last, because reopenEntryLayer needs parent() while the popup is still attached.
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc([this] { LayerMagicPairBoard::reopenEntryLayer(parent()); }), eng::removeSelf()));
}
