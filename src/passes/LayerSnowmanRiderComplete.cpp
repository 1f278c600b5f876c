/*
 * Shows the items of a finished purchase with one collect button and grants nothing itself. init
 * opens the layout, fills in the title and the haul and wires the button; onButton then closes the
 * popup. The number showHaul returns is kept for itemsShown.
 */
#include "src/passes/LayerSnowmanRiderComplete.h"

#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/passes/LayerSnowmanRiderPopups.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

LayerSnowmanRiderComplete* LayerSnowmanRiderComplete::create()
{
    return eng::makeObject<LayerSnowmanRiderComplete>();
}

bool LayerSnowmanRiderComplete::init()
{
    using namespace snowman_popups;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(kCompleteLayout), 0, 20);
    parts.root->setName("SnowmanRiderCompleteRoot");
    timeline_ = parts.timeline;
    showTitle(parts.panel, 17);
    // The purchase poll granted the haul in the purchase's own batch; this only shows it.
    shown_ = showHaul(parts.panel, 0.95f);
    // The button's title, theme and touches are all set on this pointer, and onButton uses it
    // again later, so the layout has to contain it.
    collect_ = eng::ui::child<eng::ui::Button>(parts.panel, getTableString(kButton));
    collect_->setTag(0);
    UiTheme::updateButton85Theme(collect_);
    LangText::setLangStringById(collect_->title(), 3);
    collect_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerSnowmanRiderComplete::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    // Disabling the button is the only latch against a second tap, which would start the closing
    // again.
    collect_->setEnabled(false);
    closePopupLayout(this, timeline_.get(), true);
}
