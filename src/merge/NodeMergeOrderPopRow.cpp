/*
 * Binds one row of the order popup to its layout nodes and fills it from an order it only points
 * to. setNodes collects the nodes that updateView and the touch handler work on, so it comes
 * first; setOrder merely stores the pointer, and updateView has to follow before the row shows it.
 * Touches on the info buttons come back through onButton, which tells them apart by tag and asks
 * the merge board to show the item. Many parts exist as a pair, one for a complete order and one
 * for an incomplete one, and updateView shows one of the two.
 */
#include "src/merge/NodeMergeOrderPopRow.h"

#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeOrderPop.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

using merge_ui::at;
using merge_ui::setShown;

namespace
{
// Marks the reward icon so that the next updateView can find and remove it. It must differ from
// kRewardInfoTag, because the info button is looked up under the same holder.
constexpr int kRewardTag = 101;
constexpr int kRewardInfoTag = 1;
// Slot j gets tag 2 + j, and onButton subtracts the base again, so tag 3 leads to items[1].
constexpr int kFirstItemInfoTag = 2;

/// The row title of a reward, by its text in the merge texts.
int rewardTitle(int reward)
{
    switch (reward)
    {
    case 38:
        return 30;
    case 42:
        return 32;
    case 46:
        return 47;
    case 48:
        return 48;
    case 49:
        return 31;
    // The results are text numbers, not rewards; a reward without a case of its own gets text 46.
    default:
        return 46;
    }
}
} // namespace

NodeMergeOrderPopRow* NodeMergeOrderPopRow::create()
{
    return eng::makeObject<NodeMergeOrderPopRow>();
}

void NodeMergeOrderPopRow::setNodes(eng::Node* row)
{
    row_ = row;
    // The handler captures this as a raw pointer, so the row has to stay alive as long as its
    // buttons can be touched.
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::Node* content = at<eng::Node>(row, 170);
    incompleteLook_ = at<eng::Node>(content, 6337);
    completeLook_ = at<eng::Node>(content, 6338);
    for (int j = 0; j < 3; ++j)
    {
        Slot& s = slots_[size_t(j)];
        // Later lookups start from this slot's node, which is how the same entry 828 finds a
        // different info button in each slot.
        s.node = eng::ui::child<eng::Node>(content, getTableString(407) + std::to_string(j));
        s.background = at<eng::Node>(s.node, 6340);
        s.completeBackground = at<eng::Node>(s.node, 6341);
        s.image = at<eng::ui::Image>(s.node, 641);
        s.text = at<eng::ui::Text>(s.node, 254);
        s.check = at<eng::Node>(s.node, 1062);
        s.info = at<eng::ui::Button>(s.node, 828);
        farm_popup::wire(s.info, kFirstItemInfoTag + j, handler);
    }
    complete_ = at<eng::ui::Button>(content, 284);
    UiTheme::updateButton85Theme(complete_);
    completeText_ = eng::ui::child<eng::ui::Text>(complete_, "Text");
    incompleteText_ = at<eng::ui::Text>(complete_, 256);
    // Both labels start with text 45; updateView later puts text id 437 on whichever of the two it
    // shows.
    LangText::setLangString(static_cast<eng::ui::Text*>(completeText_), merge_ui::text(45));
    LangText::setLangString(static_cast<eng::ui::Text*>(incompleteText_), merge_ui::text(45));
    title_ = at<eng::ui::Text>(content, 89);
    incompleteTitle_ = at<eng::ui::Text>(content, 6350);
    rewardHolder_ = at<eng::Node>(content, 6351);
    rewardInfo_ = at<eng::ui::Button>(rewardHolder_, 828);
    farm_popup::wire(rewardInfo_, kRewardInfoTag, handler);
}

eng::Vec2 NodeMergeOrderPopRow::rewardWorld() const
{
    if (rewardHolder_ == nullptr)
        return {};
    const eng::Size size = rewardHolder_->contentSize();
    const eng::Vec2 anchor = rewardHolder_->anchor();
    // The anchor is a fraction of the size, so a 100 by 80 holder with anchor (0.5, 0.5) gives the
    // local point (50, 40) before the conversion.
    return rewardHolder_->toWorld({anchor.x * size.width, anchor.y * size.height});
}

void NodeMergeOrderPopRow::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || order_ == nullptr)
        return;
    LayerMergeBoard* board = LayerMergeBoard::instance;
    if (board == nullptr)
        return;
    const int tag = widget->tag();
    if (tag == kRewardInfoTag)
    {
        board->showItemInfo(NodeMergeItem::getMergeData(order_->rewardItem));
        return;
    }
    // A tag below 2 wraps round to a huge j, which the checks below reject. They also reject tag 4
    // when the order has only two items, as j is then 2.
    const size_t j = size_t(tag - kFirstItemInfoTag);
    if (tag >= kFirstItemInfoTag && j < order_->items.size())
        board->showItemInfo({order_->items[j].type, order_->items[j].level});
}

void NodeMergeOrderPopRow::updateView()
{
    // Hiding each slot first keeps an order with fewer items from leaving slots of the previous
    // one on screen. Without an order nothing beyond the slots changes.
    for (Slot& s : slots_)
        setShown(s.node, false);
    if (order_ == nullptr)
        return;
    const MergeOrderPopData& order = *order_;
    // The second bound drops items beyond the three slots.
    for (size_t j = 0; j < order.items.size() && j < slots_.size(); ++j)
    {
        Slot& s = slots_[j];
        const MergeItemCountData& item = order.items[j];
        setShown(s.node, true);
        if (s.image != nullptr)
            s.image->loadTexture(NodeMergeItem::getIconPath(item.type, item.level));
        // The text and the check mark exclude each other: a count of 0 shows "0/1", a count of 1
        // or more shows the check.
        setShown(s.text, item.count <= 0);
        if (s.text != nullptr && item.count <= 0)
            s.text->setText("0/1");
        setShown(s.check, item.count > 0);
    }
    const bool complete = order.isComplete();
    if (complete_ != nullptr)
        complete_->setEnabled(complete);
    // The two fields are plain node pointers, but setNodes looked both up as Text, and the cast
    // relies on that.
    LangText::setLangStringById(static_cast<eng::ui::Text*>(complete ? completeText_ : incompleteText_), 437);
    setShown(completeText_, complete);
    setShown(incompleteText_, !complete);
    setShown(completeLook_, complete);
    setShown(incompleteLook_, !complete);
    setShown(title_, complete);
    setShown(incompleteTitle_, !complete);
    for (Slot& s : slots_)
    {
        setShown(s.background, !complete);
        setShown(s.completeBackground, complete);
    }
    if (rewardHolder_ != nullptr)
    {
        // The old icon goes first, otherwise each refresh would stack another one on the holder.
        if (eng::Node* old = rewardHolder_->childByTag(kRewardTag))
            old->removeFromParent();
        if (eng::Node* icon = GameItemStore::getNode(order.rewardItem, order.rewardCount, 15, false))
        {
            icon->setPosition(50, 50);
            icon->setScale(0.39f);
            icon->setTag(kRewardTag);
            if (eng::Node* label = eng::ui::findChild(icon, "Text"))
                label->setPosition(35, -33);
            rewardHolder_->addChild(icon);
        }
    }
    const int reward = toInt(order.rewardItem);
    // Rewards 45, 46 and 48 have no info button; reward 38, for instance, keeps it and is titled
    // with text 30.
    setShown(rewardInfo_, reward != 45 && reward != 46 && reward != 48);
    const std::string title = merge_ui::text(rewardTitle(reward));
    LangText::setLangString(title_, title);
    LangText::setLangString(incompleteTitle_, title);
}
