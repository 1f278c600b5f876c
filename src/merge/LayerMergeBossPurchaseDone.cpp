/*
 * Fills a shared popup layout with a title, a message and one button, announces a boss-drop change
 * of zero, and closes itself on the first press it accepts. The button is looked up by tag and may
 * be missing, so its label is set only when it was found.
 */
#include "src/merge/LayerMergeBossPurchaseDone.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

using merge_ui::at;

LayerMergeBossPurchaseDone* LayerMergeBossPurchaseDone::create()
{
    return eng::makeObject<LayerMergeBossPurchaseDone>();
}

bool LayerMergeBossPurchaseDone::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6475), 0, 20);
    timeline_ = parts.timeline;
    LangText::setLangStringById(at<eng::ui::Text>(parts.panel, 89), 17);
    ok_ = at<eng::ui::Button>(parts.panel, 136);
    farm_popup::wire(ok_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    UiTheme::updateButton85Theme(ok_);
    if (ok_ != nullptr)
        LangText::setLangStringById(eng::ui::child<eng::ui::Text>(ok_, "Text"), 3);
    // The second build mode and the island redraw their boss state.
    MergeConfig::change(EMergeConfig::BossDrops, 0);
    return true;
}

void LayerMergeBossPurchaseDone::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The feedback call comes first, so it also runs for a press that arrives during closing;
    // closing_ then keeps closePopupLayout from being started twice.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
