// The merge storage window: the owned slots and the one for sale in a scroll view.

#include "src/merge/LayerMergeStorage.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/merge/ItemMergeStorageSlot.h"
#include "src/merge/MergeUi.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <string>

using merge_ui::at;

LayerMergeStorage* LayerMergeStorage::create()
{
    return eng::makeObject<LayerMergeStorage>();
}

bool LayerMergeStorage::init()
{
    if (!Node::init())
        return false;
    setName(kNodeName);
    const PopupParts parts = openPopupLayout(this, getTableString(6510), 0, 20, 170, "twostoryOnto_cra_equality");
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    merge_ui::bindCloseButton(panel, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    // Not setTitle: 111 is looked up between 89 and 90, and placeholders are placed in lookup order.
    eng::ui::Text* text = at<eng::ui::Text>(panel, 89);
    LangText::setLangStringById(text, 420);
    LangText::setLangStringById(at<eng::ui::Text>(panel, 111), 421);
    merge_ui::showTitle(text, at<eng::Node>(panel, 90));
    scroll_ = at<eng::ui::ScrollPanel>(panel, 426);
    if (scroll_ != nullptr)
        scroll_->setScrollBarVisible(false);
    updateView();
    // addSlots posts this after storing the new count, so a bought slot appears in the open window
    // straight away.
    eng::Notifications::instance().addObserver(this, kCountChanged, [this] { updateView(); });
    return true;
}

void LayerMergeStorage::updateView()
{
    const int count = getSlotCount();
    // Runs before the scroll view is checked, so the shared slot lists are fresh even when the
    // layout has none.
    load();
    if (scroll_ == nullptr)
        return;
    // Six slots make a row, and the one for sale counts too. Up to 17 owned fit in three rows at
    // height 430. With 18 owned the nineteenth slot opens a fourth row: 395 + 129 * (18 / 6 - 2) =
    // 524.
    const float height = count < 18 ? 430.0f : 395.0f + 129.0f * float(count / 6 - 2);
    scroll_->setInnerSize({800.0f, height});
    // The owned slots and the one for sale; none is for sale once all 100 are owned.
    const int shown = std::min(count + 1, kMaxSlots);
    for (int i = 0; i < shown; ++i)
    {
        const std::string name = std::to_string(i);
        // Slots are named by index, so a later update finds and refreshes them and creates just
        // those not there yet.
        auto* slot = dynamic_cast<ItemMergeStorageSlot*>(scroll_->item(name));
        if (slot == nullptr)
        {
            slot = ItemMergeStorageSlot::create();
            slot->setType(i);
            scroll_->addItem(slot, 0, name);
        }
        else
            slot->updateView();
        // Rows are measured down from the top edge, so reused slots must move as well when the
        // height grows. Slot 7 is column 1 of row 1: at height 430 it lands at x 199.5, y 231.
        slot->setPosition(70.0f + float(i % 6) * 129.5f, height - 70.0f - float(i / 6) * 129.0f);
    }
}

void LayerMergeStorage::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_ || widget->tag() != 0)
        return;
    closing_ = true;
    playSound("twostoryOnto_cra_equality");
    closePopupLayout(this, timeline_.get(), false);
}
