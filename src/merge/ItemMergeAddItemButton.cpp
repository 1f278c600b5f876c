/*
 * Shows a button while the plate list holds more items than the board has free cells, and shifts
 * the neighbouring node to match. setNodes connects the nodes and the touch handler; updateView
 * then works out everything on view from the waiting list and the free cells, and an accepted
 * touch ends in the same updateView.
 */
#include "src/merge/ItemMergeAddItemButton.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/FarmPopup.h"
#include "src/core/ItemMergeTips.h"
#include "src/merge/LayerMergeBuildAddPopup.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using merge_ui::at;

ItemMergeAddItemButton* ItemMergeAddItemButton::create()
{
    return eng::makeObject<ItemMergeAddItemButton>();
}

void ItemMergeAddItemButton::setNodes(eng::Node* root, eng::Node* parent, eng::Node* neighbour)
{
    root_ = root;
    neighbour_ = neighbour;
    parentNode_ = parent;
    if (root != nullptr)
        playNodeTimeline(root, getTableString(7026), 0, 120, true);
    if (parent != nullptr && this->parent() == nullptr)
        parent->addChild(this, 0, kNodeName);
    auto* button = at<eng::ui::Button>(root, 10);
    farm_popup::wire(button, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    icon_ = at<eng::ui::Image>(button, 641);
    updateView();
}

void ItemMergeAddItemButton::updateView()
{
    const std::vector<MergeItemData> waiting = MergeConfig::getPlateAddItems();
    const int n = int(waiting.size());
    // Without a board the free count is 0, so one waiting item is enough to show the button.
    const int free = LayerMergeBoard::instance != nullptr ? LayerMergeBoard::instance->countFreeCells() : 0;
    const bool shown = n > 0 && free < n;
    if (root_)
        root_->setVisible(shown);
    if (neighbour_)
        neighbour_->setPositionX(shown ? -68.0f : 0.0f);
    if (shown && icon_ != nullptr)
    {
        // The list is counted from its end: with 5 items waiting and 2 cells free the index is 5 -
        // 1 - 2 = 2. The free < n part of shown keeps it from going below 0.
        const MergeItemData& item = waiting[size_t(n - 1 - free)];
        icon_->loadTexture(NodeMergeItem::getIconPath(item.type, item.level));
    }
}

void ItemMergeAddItemButton::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    if (LayerMergeBoard::instance != nullptr && LayerMergeBoard::instance->hasFreeCells(1))
        farm_popup::addOnce(parentNode_, LayerMergeBuildAddPopup::create(), 0, LayerMergeBuildAddPopup::kNodeName);
    else
        ItemMergeTips::showCall(LangText::getString("hit_merge.csv", 84));
    updateView();
}
