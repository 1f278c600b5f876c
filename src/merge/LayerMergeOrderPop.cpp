/*
 * Drives the popup on top of the shared order list. init loads the list, builds a row for each
 * possible order and gives the buttons tags that onButton later decodes. updateView applies the
 * refresh window first and binds the rows afterwards, so a redraw can itself bring in a new list.
 * Between taps, a one-second tick and the plate notification keep the rows current. A hand-in is
 * paid inside the list's own code, and what follows here only displays a reward that is already
 * stored.
 */
#include "src/merge/LayerMergeOrderPop.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/SceneBase.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/core/ItemMergeTips.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"
#include "src/merge/NodeMergeOrderPopRow.h"

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <string>

using merge_ui::at;

namespace
{
constexpr const char* kSound = "twostoryOnto_cra_equality";
// Row i carries tag 2 + i, because tag 0 closes the popup and tag 1 is the paid refresh.
constexpr int kFirstRowTag = 2;
constexpr float kRowHeight = 170.92f;

// Rewards 23 to 28 and 35 to 37 need free cells on the board. onButton tests this before calling
// handIn, which does not look at free cells itself.
bool isBoardReward(int reward)
{
    return (reward >= 23 && reward <= 28) || (reward >= 35 && reward <= 37);
}
} // namespace

LayerMergeOrderPop* LayerMergeOrderPop::create()
{
    return eng::makeObject<LayerMergeOrderPop>();
}

bool LayerMergeOrderPop::init()
{
    if (!Node::init())
        return false;
    // Comes before the rows are made, since updateView further down binds them to whatever datas
    // holds.
    loadOrders();
    const PopupParts parts = openPopupLayout(this, getTableString(6316), 0, 20, 170, kSound);
    timeline_ = parts.timeline;
    // Shifts the root left by half of what exceeds 1280: a screenSize of 1480 gives -100.
    if (parts.root != nullptr)
        parts.root->setPositionX(-float((UiTheme::screenSize - 1280) / 2));
    eng::Node* panel = parts.panel;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    merge_ui::bindCloseButton(panel, handler);
    refresh_ = at<eng::ui::Button>(panel, 829);
    farm_popup::wire(refresh_, 1, handler);
    UiTheme::updateButton41Theme(refresh_);
    LangText::setLangStringById(at<eng::ui::Text>(panel, 830), 442);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(panel, "Text"), 441);
    countdown_ = at<eng::ui::Text>(panel, 679);
    auto* scroll = at<eng::ui::ScrollPanel>(panel, 426);
    if (scroll != nullptr)
        scroll->setScrollBarVisible(false);
    scroll_ = scroll;
    eng::Node* content = at<eng::Node>(scroll, 1827);
    // All twelve rows are created even when fewer orders are allowed; updateView hides the
    // surplus, so a longer list later needs no new nodes.
    for (int i = 0; i < kMaxOrders; ++i)
    {
        eng::Node* rowNode = eng::ui::child<eng::Node>(content, getTableString(6327) + std::to_string(i));
        NodeMergeOrderPopRow* row = NodeMergeOrderPopRow::create();
        rowNode->addChild(row, 0, getTableString(NodeMergeOrderPopRow::kNameEntry));
        row->setNodes(rowNode);
        row->setPopup(this);
        farm_popup::wire(row->completeButton(), kFirstRowTag + i, handler);
        rows_[size_t(i)] = row;
    }
    refreshAllowed = true;
    schedule([this](float dt) { tick(dt); }, 1.0f, "merge_order_pop_tick");
    updateView();
    eng::Notifications::instance().addObserver(this, "merge_plate_data_change", [this] { onPlateChanged(); });
    return true;
}

void LayerMergeOrderPop::updateView()
{
    // Has to run before the size is read, because an ended window replaces datas.
    const int left = applyWindow();
    const int n = int(datas.size());
    if (auto* scroll = dynamic_cast<eng::ui::ScrollPanel*>(scroll_))
    {
        const float height = float(n) * kRowHeight;
        scroll->setInnerSize({265.0f, height});
        // Lines the top of the list up with the top of the view: 4 rows are 683.68 high, so in a
        // view 500 high y becomes -183.68.
        scroll->setInnerPosition({0.0f, scroll->contentSize().height - height});
    }
    for (int i = 0; i < kMaxOrders; ++i)
    {
        NodeMergeOrderPopRow* row = rows_[size_t(i)];
        if (row == nullptr)
            continue;
        const bool shown = i < n;
        // The address points into datas, whose elements move or vanish when the list is redrawn or
        // an order is handed in, so every row is given a fresh one on each call.
        row->setOrder(shown ? &datas[size_t(i)] : nullptr);
        if (row->rowNode() != nullptr)
            row->rowNode()->setVisible(shown);
        if (shown)
            row->updateView();
    }
    if (countdown_ != nullptr)
        countdown_->setText(formatTime(left));
}

void LayerMergeOrderPop::tick(float)
{
    // A moved window end shows that applyWindow restarted the window, so the rows are rebuilt only
    // then and the other ticks just rewrite the countdown.
    const int before = MergeConfig::get(EMergeConfig::OrderPopupRefresh);
    const int left = applyWindow();
    if (MergeConfig::get(EMergeConfig::OrderPopupRefresh) != before)
        updateView();
    if (countdown_ != nullptr)
        countdown_->setText(formatTime(left));
}

void LayerMergeOrderPop::onPlateChanged()
{
    if (refreshAllowed)
        updateView();
}

void LayerMergeOrderPop::closeIfOpen()
{
    // Frames 20 to 40 are the closing animation; at frame 0 or 40 the popup counts as closed and
    // nothing is played.
    if (timeline_ && timeline_->currentFrame() != 0 && timeline_->currentFrame() != 40)
        timeline_->play(20, 40, false);
}

void LayerMergeOrderPop::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    const int tag = widget->tag();
    if (tag == 0)
    {
        if (timeline_)
            timeline_->play(20, 40, false);
        playSound(kSound);
        return;
    }
    playSound("twostoryOnto_htt_zoo");
    if (tag == 1)
    {
        if (NodeCoins::count() < kRefreshCoins)
        {
            eng::Notifications::instance().post(SceneBase::kShowCoinsStoreNotification);
            return;
        }
        {
            // The charge and the new list share one batch so that they are stored together. The
            // window's end is not touched, so paying does not restart the countdown.
            eng::KeyValueStore::Batch batch;
            NodeCoins::addCoins(-kRefreshCoins);
            generateOrders();
            batch.commit();
        }
        updateView();
        return;
    }
    const int i = tag - kFirstRowTag;
    if (i < 0 || size_t(i) >= datas.size())
        return;
    const MergeOrderPopData& order = datas[size_t(i)];
    LayerMergeBoard* board = LayerMergeBoard::instance;
    // Two of reward 35 need two free cells, for example. Without a board such an order is refused
    // before anything is taken.
    if (isBoardReward(toInt(order.rewardItem)) && (board == nullptr || !board->hasFreeCells(order.rewardCount)))
    {
        ItemMergeTips::showCall(LangText::getStringById(423));
        return;
    }
    // handIn puts a new order into datas, after which the reference no longer stands for this
    // order; the display needs a copy and the row's position from before.
    const MergeOrderPopData handed = order;
    NodeMergeOrderPopRow* row = rows_[size_t(i)];
    const eng::Vec2 from = row != nullptr ? row->rewardWorld() : eng::Vec2{};
    // Plate changes announced while handIn runs would redraw the rows halfway through, so
    // onPlateChanged ignores them until the flag is set again.
    refreshAllowed = false;
    const bool done = handIn(i, &held_);
    refreshAllowed = true;
    if (done)
        showHandIn(handed, from);
    // Needed after a refusal too, because handIn has then recounted the items.
    updateView();
}

void LayerMergeOrderPop::showHandIn(const MergeOrderPopData& order, eng::Vec2 from)
{
    // May be null. The reward is already stored, so a missing board only drops the chest or item
    // popup.
    LayerMergeBoard* board = LayerMergeBoard::instance;
    const int reward = toInt(order.rewardItem);
    if (reward >= 45 && reward <= 47)
    {
        if (board != nullptr)
            board->showChestOffer();
        return;
    }
    if (NodeMergeItem::getMergeData(order.rewardItem).type >= 1)
    {
        if (board != nullptr)
            board->showAddItems();
        return;
    }
    // The screen holding the popup carries the flight, towards its coin counter (rubies sit 230
    // to the right of it).
    eng::Node* screen = parent() != nullptr ? parent() : this;
    eng::Vec2 to = board != nullptr ? board->coinTarget() : NodeCoins::endPos;
    if (order.rewardItem == GameItem::Coins)
    {
        // held_ contains the coins handIn kept back from the counters, and the flight receives it
        // so that they can be shown as they land.
        NodeCoins::showPaidEffect(screen, screen->toNode(from), screen->toNode(to), order.rewardCount, &held_);
        return;
    }
    if (reward == 48)
        to.x += 230.0f;
    GameItemStore::flyPaidItemEffect(order.rewardItem, screen, screen->toNode(from), screen->toNode(to),
                                     order.rewardCount, 1.0f, true);
}
