/*
 * Draws one storage slot and turns its taps into a purchase, a return to the board or an
 * information popup. setType() gives the slot its index, and updateView() then picks the look by
 * comparing that index with LayerMergeStorage's slot count. The contents live in
 * LayerMergeStorage's shared lists, so the view must be refreshed after each change there.
 * takeOut() and doBuy() change the store first, inside one batch, and touch the picture
 * afterwards.
 */
#include "src/merge/ItemMergeStorageSlot.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/core/ItemMergeTips.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeItemInfo.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

using merge_ui::at;

ItemMergeStorageSlot* ItemMergeStorageSlot::create()
{
    return eng::makeObject<ItemMergeStorageSlot>();
}

bool ItemMergeStorageSlot::init()
{
    if (!Node::init())
        return false;
    root_ = eng::ui::LayoutLoader::load(getTableString(6522));
    addChild(root_);
    if (eng::ui::Timeline* timeline = root_->runTimeline())
        timeline->gotoFrameAndPause(0);
    // One handler serves all three buttons; the numbers 0, 1 and 2 given to wire() are the tags
    // that onButton() switches on.
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    slotButton_ = at<eng::ui::Button>(root_, 10);
    farm_popup::wire(slotButton_, 0, handler);
    buy_ = at<eng::ui::Button>(slotButton_, 72);
    farm_popup::wire(buy_, 1, handler);
    UiTheme::updateButton41Theme(buy_);
    info_ = at<eng::ui::Button>(slotButton_, 828);
    farm_popup::wire(info_, 2, handler);
    image_ = at<eng::ui::Image>(slotButton_, 641);
    LangText::setLangStringFormat(at<eng::ui::Text>(buy_, 476), 422, 2);
    return true;
}

void ItemMergeStorageSlot::setType(int slot)
{
    slot_ = slot;
    updateView();
}

void ItemMergeStorageSlot::updateView()
{
    const int count = LayerMergeStorage::getSlotCount();
    // Slot indexes start at 0: with 3 slots owned, 0 to 2 show their contents and index 3 shows
    // the price.
    if (slot_ >= count)
    {
        if (buy_ != nullptr)
        {
            buy_->setVisible(true);
            buy_->title()->setText(LangText::formatThousands(LayerMergeStorage::getSlotPrice(slot_)));
        }
        for (eng::Node* n : {static_cast<eng::Node*>(image_), static_cast<eng::Node*>(info_)})
            if (n != nullptr)
                n->setVisible(false);
        // Stays enabled while for sale, because a tap on the slot's body buys as well as one on
        // the price button.
        if (slotButton_ != nullptr)
            slotButton_->setEnabled(true);
        return;
    }
    if (buy_ != nullptr)
        buy_->setVisible(false);
    const MergeItemData item = LayerMergeStorage::slotItem(slot_);
    // Type 0 marks an empty slot, which shows no picture or info button and cannot be tapped.
    const bool held = item.type != 0;
    if (info_ != nullptr)
        info_->setVisible(held);
    if (image_ != nullptr)
    {
        image_->setVisible(held);
        if (held)
            image_->loadTexture(NodeMergeItem::getIconPath(item.type, item.level));
    }
    if (slotButton_ != nullptr)
        slotButton_->setEnabled(held);
}

void ItemMergeStorageSlot::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    using eng::ui::TouchEvent;
    if (widget == nullptr)
        return;
    if (event == TouchEvent::Began)
        widget->setColor({180, 180, 180});
    if (event == TouchEvent::Cancelled || event == TouchEvent::Ended)
        widget->setColor({255, 255, 255});
    if (event != TouchEvent::Ended)
        return;
    switch (widget->tag())
    {
    case 0:
        // Ownership is read at the time of the tap, so the same button buys first and takes out
        // after the purchase.
        if (slot_ >= LayerMergeStorage::getSlotCount())
            doBuy();
        else
            takeOut();
        return;
    case 1:
        doBuy();
        return;
    case 2:
        showInformation();
        return;
    default:
        return;
    }
}

void ItemMergeStorageSlot::showInformation()
{
    const MergeItemData item = LayerMergeStorage::slotItem(slot_);
    LayerMergeItemInfo::openOnShell(parent(), item.type, item.level);
}

void ItemMergeStorageSlot::takeOut()
{
    LayerMergeStorage::load();
    const MergeItemData item = LayerMergeStorage::slotItem(slot_);
    // Also stops a second tap during the shrink animation, since the slot's data is cleared before
    // that starts.
    if (item.type == 0)
        return;
    LayerMergeBoard* board = LayerMergeBoard::instance;
    if (board == nullptr || !board->hasFreeCells(1))
    {
        ItemMergeTips::showCall(LangText::getStringById(423));
        return;
    }
    // The storage keeps one list per generator field, each indexed by slot; this picks the slot's
    // entry from a list.
    const auto field = [this](const std::vector<int>& list) { return LayerMergeStorage::slotField(list, slot_); };
    // The board's cell and the emptied slot reach the store together.
    eng::KeyValueStore::Batch batch;
    board->placeInFirstFreeCell(item.type, item.level, field(LayerMergeStorage::birthCount),
                                field(LayerMergeStorage::birthRefreshEndTime), field(LayerMergeStorage::isPutIns),
                                field(LayerMergeStorage::putInCount0s), field(LayerMergeStorage::putInCount1s));
    LayerMergeStorage::clearSlot(slot_);
    batch.commit();
    playSound("twostoryOnto_ple_happen");
    if (image_ != nullptr)
    {
        // The reference keeps this slot alive until the animation's callback has run, even if its
        // window closes first.
        eng::Ptr<ItemMergeStorageSlot> self(this);
        image_->runAction(eng::seq(eng::scaleTo(0.3f, 0.0f), eng::callFunc(
                                                                 [self]
                                                                 {
                                                                     // The shrink leaves the scale at 0, so it is put
                                                                     // back before updateView(), or the next item stored
                                                                     // here would be invisible.
                                                                     self->image()->setScale(0.6f);
                                                                     self->updateView();
                                                                 })));
    }
}

void ItemMergeStorageSlot::doBuy()
{
    const int price = LayerMergeStorage::getSlotPrice(slot_);
    if (LayerMergeStorage::getSlotCount() >= LayerMergeStorage::kMaxSlots)
        return;
    // Coins equal to the price are enough: at a price of 50, 50 coins buy and 49 open the coin
    // store.
    if (NodeCoins::count() < price)
    {
        eng::Notifications::instance().post("show_coins_store");
        return;
    }
    playSound("twostoryOnto_htt_zoo");
    // The payment and the new slot are committed together, so neither is stored without the other.
    eng::KeyValueStore::Batch batch;
    NodeCoins::addCoins(-price);
    LayerMergeStorage::addSlots(1);
    batch.commit();
    LayerMergeStorage::load();
    updateView();
}
