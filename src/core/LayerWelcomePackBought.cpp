/*
 * Confirms the purchase of the welcome pack: init() builds the popup and wires its one button, and
 * the first accepted touch runs the closing animation.
 */
#include "src/core/LayerWelcomePackBought.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

LayerWelcomePackBought* LayerWelcomePackBought::create()
{
    return eng::makeObject<LayerWelcomePackBought>();
}

bool LayerWelcomePackBought::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(4396), 0, 20);
    // Kept for onButton(), which needs it to play the closing animation.
    timeline_ = parts.timeline;
    ok_ = child<eng::ui::Button>(parts.panel, getTableString(136));
    if (ok_)
    {
        ok_->setTag(1);
        ok_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
        UiTheme::updateButton85Theme(ok_);
        setLangStringById(child<eng::ui::Text>(ok_, "Text"), 3);
    }
    setLangStringById(child<eng::ui::Text>(parts.panel, getTableString(89)), 17);
    return true;
}

void LayerWelcomePackBought::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // The feedback call comes first so that it sees every touch event, even while the popup is
    // closing; only then does closing_ stop a second close.
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
