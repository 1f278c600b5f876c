/*
 * Shows the ride's haul with a buy and a close button. Both buttons share one handler, which tells
 * them apart by tag: 1 sends the product code and leaves the popup open, anything else closes it.
 * Whether buying is possible is decided once, in init(), from the state of the ride.
 */
#include "src/passes/LayerSnowmanRiderShop.h"

#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/passes/LayerSnowmanRiderEvent.h"
#include "src/passes/LayerSnowmanRiderPopups.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

LayerSnowmanRiderShop* LayerSnowmanRiderShop::create()
{
    return eng::makeObject<LayerSnowmanRiderShop>();
}

bool LayerSnowmanRiderShop::init()
{
    using namespace snowman_popups;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(kShopLayout), 0, 50);
    parts.root->setName("SnowmanRiderShopRoot");
    timeline_ = parts.timeline;
    showTitle(parts.panel, 609);
    LangText::setLangStringByIdWrapped(eng::ui::child<eng::ui::Text>(parts.panel, getTableString(kText)), 610, 3);
    shown_ = showHaul(parts.panel, 0.85f);
    // The handler captures a plain this, so it may run only while the popup is alive.
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    close_ = eng::ui::child<eng::ui::Button>(parts.root, getTableString(kClose));
    close_->setTag(0);
    UiTheme::updateButtonCloseTheme(close_);
    close_->setTouchCallback(handler);
    buy_ = eng::ui::child<eng::ui::Button>(parts.panel, getTableString(kButton));
    buy_->setTag(1);
    UiTheme::updateButton85Theme(buy_);
    LangText::setLangStringById(buy_->title(), 143);
    buy_->setTouchCallback(handler);
    // A haul is sold once: a bought or unfinished ride has nothing to sell.
    buy_->setEnabled(LayerSnowmanRiderEvent::isFinished() && !LayerSnowmanRiderEvent::isBought());
    return true;
}

void LayerSnowmanRiderShop::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    if (widget->tag() == 1)
    {
        playSound("twostoryOnto_htt_zoo");
        // Only the request goes out here: nothing is granted and the ride is not marked as bought
        // in this method.
        sendJavaMessage(kProductCode);
        return;
    }
    // Disabled first, so that a second tap cannot start the closing again while it runs.
    close_->setEnabled(false);
    closePopupLayout(this, timeline_.get(), true);
}
