#include "src/merge/LayerMergeStoreSeaside.h"

#include "src/core/GameEffects.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmPopup.h"
#include "src/merge/MergeUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Timeline.h"

LayerMergeStoreSeaside* LayerMergeStoreSeaside::create()
{
    return eng::makeObject<LayerMergeStoreSeaside>();
}

bool LayerMergeStoreSeaside::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6574), 0, 65, 170, "twostoryOnto_cra_equality");
    timeline_ = parts.timeline;
    eng::Node* section = merge_ui::at<eng::Node>(merge_ui::at<eng::Node>(parts.root, 41), 6579);
    eng::ui::Button* closeButton = merge_ui::at<eng::ui::Button>(section, 50);
    farm_popup::wire(closeButton, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    UiTheme::updateButtonCloseTheme(closeButton);
    return true;
}

void LayerMergeStoreSeaside::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_ || widget->tag() != 0)
        return;
    closing_ = true;
    playSound("twostoryOnto_cra_equality");
    closePopupLayout(this, timeline_.get(), false);
}
