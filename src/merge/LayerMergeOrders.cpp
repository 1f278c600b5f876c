// The merge orders board: its cards, countdown, paid refresh and hand-in.

#include "src/merge/LayerMergeOrders.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/ItemMergeOrder.h"
#include "src/merge/ItemMergeOrderIcon.h"
#include "src/core/ItemMergeTips.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeStore.h"
#include "src/merge/MergeHeldItems.h"
#include "src/merge/MergeUi.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>

using merge_ui::at;

namespace
{
/// Cards past the first three that the scroll shows, by the collection's milestones.
int extraCards()
{
    // The farthest milestone is tested first because the first match decides. Together with the
    // three base cards the results give 7, 5, 4, 3 or 0 cards, the same numbers getOrderCount can
    // return.
    if (LayerMergeCollection::isUnlocked(7, 14))
        return 4;
    if (LayerMergeCollection::isUnlocked(8, 13))
        return 2;
    if (LayerMergeCollection::isUnlocked(7, 9))
        return 1;
    if (LayerMergeCollection::isUnlocked(1, 7))
        return 0;
    // Cancels the three base cards, as there are no orders yet.
    return -3;
}

/// The entry layer holding the board, or the board's parent.
eng::Node* entryLayerOf(eng::Node* node)
{
    // The search starts at the node itself, so an entry layer passed in is returned as it is.
    // Without one the result is the node's parent, and for a null node it is null, which callers
    // must expect.
    for (eng::Node* n = node; n != nullptr; n = n->parent())
        if (dynamic_cast<LayerMergeEntry*>(n) != nullptr)
            return n;
    return node != nullptr ? node->parent() : nullptr;
}
} // namespace

LayerMergeOrders* LayerMergeOrders::create()
{
    return eng::makeObject<LayerMergeOrders>();
}

bool LayerMergeOrders::init()
{
    if (!Node::init())
        return false;
    setName(kNodeName);
    const PopupParts parts = openPopupLayout(this, getTableString(6910), 0, 20, 170, "twostoryOnto_cra_equality");
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    merge_ui::bindCloseButton(panel, handler);
    eng::ui::Button* refresh = at<eng::ui::Button>(panel, 829);
    refresh_ = refresh;
    farm_popup::wire(refresh, 1, handler);
    UiTheme::updateButton41Theme(refresh);
    if (refresh != nullptr)
        LangText::setLangStringById(refresh->title(), 442);
    LangText::setLangStringById(at<eng::ui::Text>(panel, 111), 439);
    LangText::setLangStringById(at<eng::ui::Text>(panel, 830), 441);
    merge_ui::setTitle(panel, 440);
    countdown_ = at<eng::ui::Text>(panel, 679);
    auto* scroll = at<eng::ui::ScrollPanel>(panel, 426);
    scroll_ = scroll;
    if (scroll != nullptr)
        scroll->setScrollBarVisible(false);
    // All seven cards are made up front and bound to their slots; updateView decides which of them
    // get an order.
    for (int i = 0; i < kCards; ++i)
    {
        eng::Node* slot = eng::ui::child<eng::Node>(scroll_, getTableString(1229) + std::to_string(i));
        slots_[size_t(i)] = slot;
        ItemMergeOrder* card = ItemMergeOrder::create();
        card->setNodes(slot, nullptr);
        cards_[size_t(i)] = card;
        // Card i carries tag i + 2, because 0 is the close button and 1 the refresh; onButton
        // subtracts the 2 again.
        farm_popup::wire(card->button(), i + 2, handler);
    }
    schedule([this](float dt) { tick(dt); }, 1.0f, "merge_orders_tick");
    // init does not load the list. The cards show what datas holds once updateView has applied the
    // refresh window, so the list should be loaded before the board is opened.
    updateView();
    // The counted pointer keeps the slot alive until the delayed call has run. The guide layer is
    // looked up only at that moment, since it may come or go in the meantime.
    eng::Ptr<eng::Node> slot1 = slots_[1];
    runAfterDelay(
        this,
        [slot1]
        {
            if (TutorialGuideLayer::instance != nullptr)
                TutorialGuideLayer::instance->tryShowMergeOrderGuide1(slot1.get());
        },
        1.0f / 3.0f);
    return true;
}

void LayerMergeOrders::updateView()
{
    // Comes first because an ended window draws a new list, and the cards below must be bound to
    // that one.
    const int left = getRefreshSecondsLeft();
    if (auto* scroll = dynamic_cast<eng::ui::ScrollPanel*>(scroll_))
    {
        // The distance between two neighbouring slots is the width of one card. With a slot
        // missing it is 0 and the width stays 625; with a distance of 200 and 4 extra cards it
        // becomes 1425.
        const float pitch =
            slots_[1] != nullptr && slots_[0] != nullptr ? slots_[1]->positionX() - slots_[0]->positionX() : 0.0f;
        scroll->setInnerSize({625.0f + float(extraCards()) * pitch, scroll->innerSize().height});
    }
    // Cards beyond the end of the list get null. The others get an address inside datas, so this
    // has to run again after each change of the list.
    for (int i = 0; i < kCards; ++i)
        if (cards_[size_t(i)] != nullptr)
            cards_[size_t(i)]->setOrder(size_t(i) < datas.size() ? &datas[size_t(i)] : nullptr);
    if (countdown_ != nullptr)
        countdown_->setText(formatTime(left));
}

void LayerMergeOrders::tick(float)
{
    // Tells a window that ended during this very call from an ordinary second, so the cards are
    // rebuilt only when the orders were replaced.
    bool regenerated = false;
    const int left = getRefreshSecondsLeft(&regenerated);
    if (countdown_ != nullptr)
        countdown_->setText(formatTime(left));
    if (regenerated)
        updateView();
}

void LayerMergeOrders::close(bool readySound)
{
    // A second call would play the sound and the closing animation again. The flag is never reset,
    // and onButton ignores taps once it is set.
    if (closing_)
        return;
    closing_ = true;
    playSound(readySound ? "twostoryOnto_cra_equality" : "twostoryOnto_thi_tall");
    closePopupLayout(this, timeline_.get(), false);
}

void LayerMergeOrders::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    const int tag = widget->tag();
    if (tag == 0)
    {
        close(true);
        return;
    }
    playSound("twostoryOnto_htt_zoo");
    if (tag == 1)
    {
        // With fewer than 500 coins the store opens over the entry layer, and neither the coins
        // nor the list change.
        if (NodeCoins::count() < kRefreshCost)
        {
            farm_popup::addOnce(entryLayerOf(this), LayerMergeStore::create(), 0, LayerMergeStore::kNodeName);
            return;
        }
        // The charge and the new list are committed together, so the coins are not stored as spent
        // without the orders they paid for.
        eng::KeyValueStore::Batch batch;
        NodeCoins::addCoins(-kRefreshCost);
        generateOrders();
        batch.commit();
        updateView();
        return;
    }
    // Tags 2 to 8 belong to the seven cards; any other tag is ignored.
    if (tag >= 2 && tag < 2 + kCards)
        handIn(tag - 2);
}

void LayerMergeOrders::handIn(int i)
{
    if (i < 0 || size_t(i) >= datas.size())
        return;
    MergeOrderData& order = datas[size_t(i)];
    // Tapping a card whose order is not ready closes the board, with the other of the two closing
    // sounds, and takes nothing.
    if (!order.isReady())
    {
        close(false);
        return;
    }
    LayerMergeBoard* board = LayerMergeBoard::instance;
    // Rewards 35 to 37 need one free cell for each unit, so the room is checked before any item is
    // taken. Without a board they are refused.
    const bool wild = order.rewardItem >= 35 && order.rewardItem <= 37;
    if (wild && (board == nullptr || !board->hasFreeCells(order.rewardCount)))
    {
        ItemMergeTips::showCall(LangText::getStringById(423));
        return;
    }
    // The counts may be stale: both items must be held now (two of one item when the order asks
    // for it twice), or nothing is taken and nothing paid.
    const std::array items{MergeItemData{order.firstType, order.firstLevel},
                           MergeItemData{order.secondType, order.secondLevel}};
    if (!merge_held::holdsAll(items))
    {
        ENG_LOGW("merge order %d: an item is no longer held; nothing is handed in", i);
        // Saving the board and counting again replaces the stale numbers, after which the card is
        // redrawn from the new counts and the board stays open.
        if (board != nullptr)
            board->save();
        ItemMergeOrderIcon::refreshOwnedCounts();
        if (cards_[size_t(i)] != nullptr)
            cards_[size_t(i)]->updateView();
        return;
    }
    // Stays open until the card has started its reward, so that what is stored on the way goes out
    // together with the removal of the items.
    eng::KeyValueStore::Batch batch;
    merge_held::take(items);
    // Counts again right after the items are gone, so that the card's redraw below does not use
    // the old numbers.
    ItemMergeOrderIcon::refreshOwnedCounts();
    ItemMergeOrder* card = cards_[size_t(i)];
    eng::Node* layer = entryLayerOf(this);
    if (card != nullptr)
    {
        card->updateView();
        // The reward flies on the entry layer when there is one, and otherwise on this board.
        card->flyReward(layer != nullptr ? layer : this, NodeCoins::endPos);
    }
    batch.commit();
}
