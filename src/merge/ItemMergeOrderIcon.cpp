/*
 * Keeps the orders button in step with the board. A "merge_plate_data_change" notification leads
 * to updateView, which loads the orders, recounts the held items into them and sets lock, badge
 * and button from the result. The recount writes into the shared LayerMergeOrders::datas, so order
 * cards read the same numbers. A tap opens the orders board if there are orders.
 */
#include "src/merge/ItemMergeOrderIcon.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeOrders.h"
#include "src/merge/MergeUi.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>

using merge_ui::at;

namespace
{

/// How many of the board's items are of that type and level.
int ownedCount(const std::vector<MergeItemCountData>& census, int type, int level)
{
    // Counts matching entries, so two entries with type 2 and level 3 give 2 for that pair.
    return int(std::count_if(census.begin(), census.end(),
                             [type, level](const MergeItemCountData& d)
                             { return d.type == type && d.level == level; }));
}

} // namespace

bool ItemMergeOrderIcon::refreshOwnedCounts()
{
    const std::vector<MergeItemCountData>& census = LayerMergeBoard::itemDatas;
    // With either list empty the stored counts stay as they were, and the answer is false.
    if (census.empty() || LayerMergeOrders::datas.empty())
        return false;
    bool ready = false;
    for (MergeOrderData& order : LayerMergeOrders::datas)
    {
        order.firstOwned = ownedCount(census, order.firstType, order.firstLevel);
        order.secondOwned = ownedCount(census, order.secondType, order.secondLevel);
        // Both counts are written before isReady is asked. The loop does not stop at the first
        // ready order, since the later ones need their counts too.
        ready = ready || order.isReady();
    }
    return ready;
}

ItemMergeOrderIcon* ItemMergeOrderIcon::create()
{
    return eng::makeObject<ItemMergeOrderIcon>();
}

ItemMergeOrderIcon::~ItemMergeOrderIcon()
{
    // The observer's callback captures this and must go with the node.
    eng::Notifications::instance().removeAllObservers(this);
}

void ItemMergeOrderIcon::setNodes(eng::Node* node, eng::Node* parent)
{
    node_ = node;
    popupParent_ = parent;
    timeline_ = node != nullptr ? playNodeTimeline(node, getTableString(6330), 0, 0, false) : nullptr;
    if (parent != nullptr && this->parent() == nullptr)
        parent->addChild(this, 0, kNodeName);
    button_ = at<eng::ui::Button>(node, 10);
    farm_popup::wire(button_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    badge_ = at<eng::Node>(button_, 6332);
    lock_ = at<eng::Node>(button_, 428);
    if (auto* caption = at<eng::ui::Text>(button_, 6334))
        LangText::setLangString(caption, LangText::getString("hit_merge.csv", 95));
    eng::Notifications::instance().addObserver(this, "merge_plate_data_change", [this] { updateView(); });
    updateView();
}

void ItemMergeOrderIcon::updateView()
{
    // The orders have to be loaded before the recount, which fills in that list.
    LayerMergeOrders::loadOrders();
    const bool ready = refreshOwnedCounts();
    const bool open = LayerMergeOrders::getOrderCount() > 0;
    if (button_ != nullptr)
        button_->setEnabled(open);
    if (lock_ != nullptr)
        lock_->setVisible(!open);
    // The badge needs both an open button and a ready order.
    if (badge_ != nullptr)
        badge_->setVisible(open && ready);
    if (!open)
        return;
    // The counted pointer is captured by the delayed call, so the node stays alive until the guide
    // has run or the action is dropped.
    eng::Ptr<eng::Node> target = node_;
    // Each refresh replaces the pending guide. Two refreshes 0.5 s apart lead to one guide call,
    // 0.9 s after the second.
    stopActionByTag(1);
    eng::Ptr<eng::Action> guide =
        eng::seq(eng::delay(0.9f), eng::callFunc(
                                       [target]
                                       {
                                           // Checked when the delay ends, because the guide layer
                                           // may have come or gone in the meantime.
                                           if (TutorialGuideLayer::instance != nullptr)
                                               TutorialGuideLayer::instance->tryShowMergeOrderGuide0(target.get());
                                       }));
    guide->setTag(1);
    runAction(guide.get());
}

void ItemMergeOrderIcon::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    // The count is asked again at the tap, apart from the enabled state set by the last refresh.
    if (LayerMergeOrders::getOrderCount() == 0)
        return;
    farm_popup::addOnce(popupParent_, LayerMergeOrders::create(), 0, LayerMergeOrders::kNodeName);
}
