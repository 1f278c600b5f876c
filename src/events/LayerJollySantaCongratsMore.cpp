/*
 * Shows the marker that belongs to the current gift count and waits for OK. The closing callback
 * hands over to the board's onGiftShown, or marks the gifts shown itself when no board is found,
 * so that they do not count as new again.
 */
#include "src/events/LayerJollySantaCongratsMore.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerJollySantaCongrats.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using J = LayerJollySantaEvent;
} // namespace

LayerJollySantaCongratsMore* LayerJollySantaCongratsMore::create()
{
    return eng::makeObject<LayerJollySantaCongratsMore>();
}

bool LayerJollySantaCongratsMore::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), kRootName, 0, 35);
    timeline_ = parts.timeline;
    LayerJollySantaCongrats::showFrame(parts.root);
    const int gifts = J::getGiftCount();
    // Exactly the marker equal to the count stays visible. With 0 gifts none does, and shownGift_
    // stays 0.
    for (int n = 1; n <= J::kGifts; ++n)
    {
        eng::Node* marker = child<eng::Node>(parts.root, "more_" + std::to_string(n));
        marker->setVisible(n == gifts);
        if (n != gifts)
            continue;
        shownGift_ = n;
        // One turn in 10 s, repeated for as long as the node lives.
        child<eng::Node>(marker, "light")->runAction(eng::repeatForever(eng::rotateBy(10.0f, 360.0f)));
    }
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "label"), 416);
    LangText::setLangString(child<eng::ui::Text>(parts.root, "message"), LangText::getString(J::kTextFile, 12));
    ok_ = bindTitledButton(child<eng::ui::Button>(parts.root, "ok"), 0, 3,
                           [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerJollySantaCongratsMore::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !ok_->isEnabled())
        return;
    // Switched off before the half second of closing frames, so a second tap cannot start another
    // close and run onGiftShown twice.
    ok_->setEnabled(false);
    closeWithFrames(this, timeline_.get(), 80, 110, 0.5f,
                    [this]
                    {
                        if (J* board = J::findBoard(parent()))
                            board->onGiftShown();
                        else
                            J::markGiftsShown();
                    });
}
