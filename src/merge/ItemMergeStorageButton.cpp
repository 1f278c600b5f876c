/*
 * Makes the storage button both a tap target and a place to drop board items. While an item is
 * dragged, onItemDragged picks an animation by whether storage has room; on release, acceptDrop
 * tries to store the item and resets the animation. Both use inBox for the hit test, so the
 * highlight and the drop agree on the area.
 */
#include "src/merge/ItemMergeStorageButton.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/FarmPopup.h"
#include "src/core/ItemMergeTips.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/MergeUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <cmath>

using merge_ui::at;

ItemMergeStorageButton* ItemMergeStorageButton::create()
{
    return eng::makeObject<ItemMergeStorageButton>();
}

void ItemMergeStorageButton::setNodes(eng::Node* root, eng::Node* parent)
{
    root_ = root;
    parentNode_ = parent;
    if (root != nullptr)
    {
        timeline_ = playNodeTimeline(root, getTableString(7006), 0, 0, false);
        if (timeline_)
            timeline_->gotoFrameAndPause(0);
    }
    if (parent != nullptr && this->parent() == nullptr)
        parent->addChild(this, 0, kNodeName);
    button_ = at<eng::ui::Button>(root, 7007);
    farm_popup::wire(button_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    // Language index 0 shows a picture in place of the text label, so exactly one of the two is
    // made visible.
    const bool english = LangText::getLanguageIndex() == 0;
    if (auto* label = at<eng::ui::Text>(button_, 7008))
    {
        LangText::setLangStringById(label, 413);
        label->setVisible(!english);
    }
    if (eng::Node* picture = at<eng::Node>(button_, 7009))
        picture->setVisible(english);
}

bool ItemMergeStorageButton::inBox(eng::Vec2 worldPos) const
{
    if (!root_)
        return false;
    // Tested in the root's own space, so the area follows the button's position and scale. It is a
    // square around the root's origin, reaching kDropBox each way with the edge itself outside.
    const eng::Vec2 p = root_->toNode(worldPos);
    return std::abs(p.x) < kDropBox && std::abs(p.y) < kDropBox;
}

void ItemMergeStorageButton::onItemDragged(eng::Vec2 worldPos)
{
    if (!timeline_)
        return;
    if (!inBox(worldPos))
    {
        timeline_->gotoFrameAndPause(0);
        return;
    }
    const int frame = timeline_->currentFrame();
    const bool playing = timeline_->isPlaying();
    if (LayerMergeStorage::hasFreeSlot())
    {
        // Drag calls repeat, so a clip already running is left alone; at frame 60 a restart would
        // make it jump back to 1. If storage fills up meanwhile, frame 60 lies outside 125 to 141
        // and the other clip takes over.
        if (!(playing && frame >= 1 && frame <= 120))
            timeline_->play(1, 120, true);
    }
    else if (!(playing && frame >= 125 && frame <= 141))
        timeline_->play(125, 141, false);
}

bool ItemMergeStorageButton::acceptDrop(eng::Vec2 worldPos, const NodeMergeItem* item)
{
    // True only when storeItem reports success. A null item, a drop outside the box and a full
    // storage all give false, and the full one also shows a tip.
    bool stored = false;
    if (item != nullptr && inBox(worldPos))
    {
        if (LayerMergeStorage::hasFreeSlot())
            stored = LayerMergeStorage::storeItem(item);
        else
            ItemMergeTips::showCall(LangText::getStringById(424));
    }
    // Runs for every outcome, so no highlight is left behind after the drag.
    if (timeline_)
        timeline_->gotoFrameAndPause(0);
    return stored;
}

void ItemMergeStorageButton::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    farm_popup::addOnce(parentNode_, LayerMergeStorage::create(), 0, LayerMergeStorage::kNodeName);
}
