/*
 * Draws one order into a slot of the layout and pays out its reward. setNodes finds the slot's
 * widgets and hands over to setOrder, which stores the order pointer and redraws through
 * updateView. The order is not owned here, and its held counts are shown as last stored, so they
 * must be recounted before a redraw. flyReward grants first and animates afterwards.
 */
#include "src/merge/ItemMergeOrder.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/UiTheme.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/MergeOrderData.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

using merge_ui::at;

namespace
{
constexpr int kSlotNameEntry = 6924;

void showCount(eng::ui::Text* text, int owned)
{
    if (text == nullptr)
        return;
    text->setText(std::to_string(owned));
    // One held piece is enough for blue; zero is red.
    text->setTextColor(owned >= 1 ? eng::Color3B{0, 65, 255} : eng::Color3B{255, 0, 0});
}
} // namespace

ItemMergeOrder* ItemMergeOrder::create()
{
    return eng::makeObject<ItemMergeOrder>();
}

void ItemMergeOrder::setNodes(eng::Node* slot, MergeOrderData* order)
{
    slot_ = slot;
    // The parent check lets setNodes run again without adding the card twice.
    if (slot != nullptr && parent() == nullptr)
        slot->addChild(this, 0, getTableString(kSlotNameEntry));
    button_ = at<eng::ui::Button>(slot, 284);
    UiTheme::updateButton41Theme(button_);
    firstImage_ = at<eng::ui::Image>(slot, 6722);
    secondImage_ = at<eng::ui::Image>(slot, 6725);
    firstCount_ = at<eng::ui::Text>(slot, 6934);
    secondCount_ = at<eng::ui::Text>(slot, 6935);
    reward_ = at<eng::Node>(slot, 57);
    // Comes last because it redraws at once and needs the widgets bound above.
    setOrder(order);
}

void ItemMergeOrder::setOrder(MergeOrderData* order)
{
    // Null is allowed and empties the card: updateView then hides the whole slot.
    order_ = order;
    updateView();
}

void ItemMergeOrder::updateView()
{
    if (slot_ == nullptr)
        return;
    slot_->setVisible(order_ != nullptr);
    if (order_ == nullptr)
        return;
    showCount(firstCount_, order_->firstOwned);
    showCount(secondCount_, order_->secondOwned);
    if (button_ != nullptr)
        LangText::setLangStringById(button_->title(), order_->isReady() ? 437 : 443);
    if (firstImage_ != nullptr)
        firstImage_->loadTexture(NodeMergeItem::getIconPath(order_->firstType, order_->firstLevel));
    if (secondImage_ != nullptr)
        secondImage_->loadTexture(NodeMergeItem::getIconPath(order_->secondType, order_->secondLevel));
    if (reward_ != nullptr)
    {
        // The old picture goes first, or each refresh would stack another one on the holder.
        reward_->removeAllChildren();
        if (eng::Node* node = GameItemStore::getNode(toGameItem(order_->rewardItem), order_->rewardCount, 15, true))
            reward_->addChild(node);
    }
}

void ItemMergeOrder::flyReward(eng::Node* layer, eng::Vec2 to)
{
    if (order_ == nullptr || layer == nullptr || reward_ == nullptr)
        return;
    // The start point is taken in world space because the holder and the layer have different
    // local spaces; both ends are converted to the layer's space before use.
    const eng::Vec2 from = reward_->toWorld({0, 0});
    const GameItem item = toGameItem(order_->rewardItem);
    // Coins are handled entirely by the coin effect, so the return keeps them from being added to
    // the item store as well.
    if (item == GameItem::Coins)
    {
        NodeCoins::showAddEffect(layer, layer->toNode(from), layer->toNode(to), order_->rewardCount);
        return;
    }
    const MergeItemData wild = NodeMergeItem::getMergeData(item);
    // Only rewards 35 to 37 go to the board, and only while one exists; without a board they take
    // the item store route like other items.
    if (order_->rewardItem >= 35 && order_->rewardItem <= 37 && LayerMergeBoard::instance != nullptr)
    {
        // The board takes them now; the item store's route for them (the waiting list) would
        // grant them a second time.
        for (int i = 0; i < order_->rewardCount; ++i)
            LayerMergeBoard::instance->placeInFirstFreeCell(wild.type, wild.level, 0, 0, 0, 0, 0);
    }
    else
        GameItemStore::addCount(item, order_->rewardCount);
    // From here on it is only show. The reward has been granted, so a missing picture costs the
    // player nothing.
    eng::Node* flyer = GameItemStore::getNode(item, order_->rewardCount, 15, true);
    if (flyer == nullptr)
        return;
    layer->addChild(flyer, 10);
    const eng::Vec2 a = layer->toNode(from);
    const eng::Vec2 b = layer->toNode(to);
    flyer->setPosition(a);
    // Hidden until the sequence shows it 0.01 s later, together with the sound. The flight and the
    // shrink to 0.3 run side by side for one second, then the node removes itself.
    flyer->setVisible(false);
    const eng::Vec2 c1 = GameItemStore::getFlyControlPoint(a, b);
    const eng::Vec2 c2 = GameItemStore::getFlyControlPoint(a, b);
    flyer->runAction(eng::seq(eng::delay(0.01f), eng::callFunc([] { playSound("twostoryOnto_com_persistence"); }),
                              eng::show(), eng::spawn(eng::curveTo(1.0f, c1, c2, b), eng::scaleTo(1.0f, 0.3f)),
                              eng::removeSelf()));
}
