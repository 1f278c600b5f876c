/*
 * Fills and drives the strip that describes one selected merge item. setNodes looks up the panels,
 * texts and buttons, then starts a one-second tick and a notification observer, both of which call
 * updateView. updateView hides the panels, picks one from the item's type, level, charges and
 * bubble state, and leaves most of the filling to the fill methods. Touches arrive in onButton,
 * where the widget's tag selects the action. Selling, buying and speeding up group their store
 * writes in a batch and then refresh the view.
 */
#include "src/merge/NodeMergeItemInfoBar.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/RewardedVideo.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeStore.h"
#include "src/merge/LayerMergeStoreSeaside.h"
#include "src/merge/LayerMergeVideoOffer.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <cmath>

using merge_ui::at;
using Panel = NodeMergeItemInfoBar::Panel;

namespace
{
// One string-table entry per Panel, in the enum's order: 6964 finds Default and 6971 finds
// CoolDown. The length comes from Panel::Count, so a new panel without a number here still
// compiles and gets entry 0.
constexpr std::array<int, size_t(Panel::Count)> kPanelEntries = {6964, 1849, 6967, 6968, 285, 3811, 6971};
// Several panels share these three entries. panelText searches inside one panel, so the same
// number leads to a different label in each.
constexpr int kName = 5264;
constexpr int kDescription = 6973;
constexpr int kSecond = 6976;
const char* const kMergeText = "hit_merge.csv";
// The top-level description: language text 469 is the title of chain 20 (the titles are 449 + chain).
constexpr int kTopLevelText = 480;

std::string mergeText(int id)
{
    return LangText::getString(kMergeText, id);
}

std::string title(int type)
{
    return LangText::getStringById(type + 449);
}

std::string nameLine(int type, int level)
{
    return title(type) + " lv." + std::to_string(level);
}

// Names the level above the given one: type 5 at level 3 gives text 392, then " lv.4 ", then the
// title of chain 5. Nothing here stops at the top level, so callers compare with getMaxLevel
// first.
std::string nextLevelLine(int type, int level)
{
    return LangText::getStringById(392) + " lv." + std::to_string(level + 1) + " " + title(type);
}

/// The description of a generator of chain 17, 18 or 19.
int generatorText(int type)
{
    return type == 19 ? 87 : type == 18 ? 85 : 82;
}
} // namespace

// The price falls with the share of the cool-down still left, worked out in whole percent and then
// in tenths of a ruby. With 7200 of 14400 s left and a full price of 10, p is 50, y is 50 and the
// cost is 5. A remainder of 5 tenths rounds down and 6 rounds up: at 65 percent the cost is 6, at
// 66 percent it is 7.
int NodeMergeItemInfoBar::speedUpCost(const NodeMergeItem* item, int now)
{
    // The test on coolDown also keeps the division below from dividing by zero, as records of
    // chains 13, 26 and 27 have a cool-down of 0.
    if (item == nullptr || item->charges() > 0 || item->birthData() == nullptr || item->birthData()->coolDown <= 0)
        return 0;
    const int left = item->coolDownEnd() - now;
    const int p = int(float(left) * 100.0f / float(item->birthData()->coolDown));
    const int x = p * item->birthData()->speedUpCost;
    const int y = int(float(x) / 100.0f * 10.0f);
    return y / 10 + (y % 10 > 5 ? 1 : 0);
}

NodeMergeItemInfoBar* NodeMergeItemInfoBar::create()
{
    return eng::makeObject<NodeMergeItemInfoBar>();
}

// The observer added in setNodes captures this, so it has to go before the object does.
NodeMergeItemInfoBar::~NodeMergeItemInfoBar()
{
    eng::Notifications::instance().removeAllObservers(this);
}

// The lookups depend on each other: the panels come from the holder, and the buttons and texts are
// then searched inside their panels. Moving a lookup above the panels_ loop would make it search a
// null panel.
void NodeMergeItemInfoBar::setNodes(eng::Node* root, eng::Node* parent)
{
    root_ = root;
    parentNode_ = parent;
    if (root != nullptr)
    {
        timeline_ = playNodeTimeline(root, getTableString(6961), 0, 0, false);
        if (timeline_)
            timeline_->gotoFrameAndPause(0);
    }
    // The bar joins the scene itself, but only if it has no parent yet, so a caller may have added
    // it before.
    if (parent != nullptr && this->parent() == nullptr)
        parent->addChild(this);
    eng::Node* holder = at<eng::Node>(root, 41);
    for (size_t i = 0; i < panels_.size(); ++i)
        panels_[i] = at<eng::Node>(holder, kPanelEntries[i]);
    // One handler serves the buttons. The number given to wire must match the case in onButton and
    // the case in button().
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    info_ = at<eng::ui::Button>(holder, 828);
    farm_popup::wire(info_, 0, handler);

    eng::Node* bubble = at<eng::Node>(panel(Panel::BubbleBuy), 314);
    buy_ = at<eng::ui::Button>(bubble, 72);
    farm_popup::wire(buy_, 2, handler);
    UiTheme::updateButton69Theme(buy_);
    bubbleSeconds_ = at<eng::ui::Text>(bubble, 679);

    eng::Node* item = panel(Panel::Item);
    sell_ = at<eng::ui::Button>(item, 6977);
    farm_popup::wire(sell_, 1, handler);
    UiTheme::updateButton69Theme(sell_);
    if (sell_ != nullptr)
        LangText::setLangStringById(sell_->title(), 394);
    salePrice_ = at<eng::ui::Text>(item, 1085);
    // The two feeding rows are told apart by the index appended to their node name. Their buttons
    // take tags 5 and 6, which have no case of their own in onButton, so a tap there gives the
    // press effect and the sound only.
    for (int i = 0; i < 2; ++i)
    {
        PutInRow& row = rows_[size_t(i)];
        row.node = eng::ui::child<eng::Node>(item, getTableString(6982) + std::to_string(i));
        row.icon = at<eng::ui::Image>(row.node, 641);
        row.count = at<eng::ui::Text>(row.node, 2777);
        farm_popup::wire(at<eng::ui::Button>(row.node, 828), 5 + i, handler);
    }

    eng::Node* videoHolder = at<eng::Node>(panel(Panel::Video), 314);
    video_ = at<eng::ui::Button>(videoHolder, 72);
    farm_popup::wire(video_, 3, handler);
    UiTheme::updateButton41Theme(video_);
    if (video_ != nullptr)
        LangText::setLangString(video_->title(), mergeText(63));
    videoSeconds_ = at<eng::ui::Text>(videoHolder, 679);
    // This text does not depend on the item, so it is set once here and updateView leaves it
    // alone.
    setText(Panel::Video, kDescription, mergeText(65), 3);

    eng::Node* coolDown = panel(Panel::CoolDown);
    coolDownTime_ = at<eng::ui::Text>(coolDown, 679);
    speedUp_ = at<eng::ui::Button>(coolDown, 829);
    farm_popup::wire(speedUp_, 4, handler);
    UiTheme::updateButton69Theme(speedUp_);

    updateView();
    // The tick keeps the bubble seconds and the cool-down time moving, since those labels are
    // plain text that changes only in updateView.
    schedule([this](float) { updateView(); }, 1.0f, "merge_info_bar_tick");
    eng::Notifications::instance().addObserver(this, "daily_merge_reward_item_times_change", [this] { updateView(); });
}

// The bar keeps a plain pointer and the tick reads it every second, so the item must outlive its
// selection. Passing null clears the selection and brings back the default panel.
void NodeMergeItemInfoBar::selectItem(NodeMergeItem* item, int col, int row)
{
    selected_ = item;
    selectedCol_ = col;
    selectedRow_ = row;
    updateView();
}

eng::ui::Text* NodeMergeItemInfoBar::panelText(Panel p, int entry) const
{
    return at<eng::ui::Text>(panel(p), entry);
}

eng::ui::Text* NodeMergeItemInfoBar::speedUpText() const
{
    return speedUp_ != nullptr ? speedUp_->title() : nullptr;
}

eng::ui::Button* NodeMergeItemInfoBar::button(int tag) const
{
    switch (tag)
    {
    case 0:
        return info_;
    case 1:
        return sell_;
    case 2:
        return buy_;
    case 3:
        return video_;
    case 4:
        return speedUp_;
    default:
        return nullptr;
    }
}

// Returns the first visible panel in enum order. Count is one past the last slot of panels_, so
// the result must be compared with it before it is passed to panel().
Panel NodeMergeItemInfoBar::shownPanel() const
{
    for (size_t i = 0; i < panels_.size(); ++i)
        if (panels_[i] != nullptr && panels_[i]->isVisible())
            return Panel(i);
    return Panel::Count;
}

void NodeMergeItemInfoBar::show(Panel p)
{
    if (eng::Node* n = panel(p))
        n->setVisible(true);
}

// Wrapping is applied only for more than one line; with 1 the text goes to the label unchanged. A
// panel without that label is skipped.
void NodeMergeItemInfoBar::setText(Panel p, int entry, const std::string& text, int lines)
{
    if (eng::ui::Text* label = panelText(p, entry))
        LangText::setLangString(label, lines > 1 ? LangText::wrapTextLines(text, lines) : text);
}

void NodeMergeItemInfoBar::setNameLine(Panel p)
{
    setText(p, kName, nameLine(selected_->type(), selected_->level()), 1);
}

// Starts from everything hidden, so each branch has to show just its own panel and no trace of the
// former item stays. The order of the tests matters, because an item can meet several of them and
// the first match wins.
void NodeMergeItemInfoBar::updateView()
{
    for (eng::Node* p : panels_)
        if (p != nullptr)
            p->setVisible(false);
    if (info_ != nullptr)
        info_->setVisible(false);
    if (selected_ == nullptr || selected_->isEmpty())
    {
        show(Panel::Default);
        setText(Panel::Default, 2364, LangText::getStringById(390), 1);
        setText(Panel::Default, 6991, LangText::getStringById(391), 1);
        return;
    }
    if (info_ != nullptr)
        info_->setVisible(true);
    const int t = selected_->type();
    const int level = selected_->level();
    // Level 4 of chains 23 to 25 has its own texts, 447 to 449, found as type + 424. Other levels
    // of these chains go on to the bubble or item panel.
    if ((t == 23 || t == 24 || t == 25) && level == 4)
    {
        show(Panel::WildStone);
        setNameLine(Panel::WildStone);
        setText(Panel::WildStone, kDescription, LangText::getStringById(t + 424), 4);
        return;
    }
    if (t >= 17 && t <= 19)
    {
        fillGenerator(t, level);
        return;
    }
    // Chain 28 takes this path only while it has no charges. Once charged it falls through to the
    // panels below, where it can be sold; chains 17 to 19 have already returned and are not
    // offered for sale.
    if (t == 28 && selected_->charges() <= 0)
    {
        fillGenerator(t, level);
        return;
    }
    // Tested before the coins, so a bubbled item of chain 22 shows its bubble price or video
    // instead of its reward.
    if (selected_->inBubble())
    {
        fillBubble(t, level);
        return;
    }
    if (t == 22)
    {
        show(Panel::Coins);
        setNameLine(Panel::Coins);
        if (level < NodeMergeItem::getMaxLevel(t))
            setText(Panel::Coins, kDescription, nextLevelLine(t, level), 2);
        else
            setText(Panel::Coins, kDescription, LangText::getStringById(kTopLevelText), 3);
        setText(Panel::Coins, kSecond,
                mergeText(43) + " " + std::to_string(NodeMergeItem::getCoinsReward(level)) + " " + mergeText(44), 2);
        return;
    }
    fillItemPanel(t, level);
}

// Has two layouts: feeding rows while the item still waits for its put-ins, and otherwise a
// description with a second line. Both end with the sale price, which depends on the level alone.
void NodeMergeItemInfoBar::fillItemPanel(int t, int level)
{
    show(Panel::Item);
    const MergePutInData* putIn = NodeMergeItem::getPutInData(t, level);
    int needs = 0;
    if (putIn != nullptr)
        for (int i = 0; i < putIn->count && i < 2; ++i)
            needs += putIn->entries[size_t(i)].need;
    const int fed = selected_->putInCount(0) + selected_->putInCount(1);
    eng::ui::Text* second = panelText(Panel::Item, kSecond);
    // The sum over both slots decides. For type 13 at level 6 one item is needed, so with none fed
    // the row reads "0/1", and after one the other layout takes over.
    if (putIn != nullptr && fed < needs)
    {
        for (int i = 0; i < 2; ++i)
        {
            PutInRow& row = rows_[size_t(i)];
            const bool used = i < putIn->count;
            if (row.node != nullptr)
                row.node->setVisible(used);
            if (!used)
                continue;
            const MergePutInEntry& entry = putIn->entries[size_t(i)];
            if (row.icon != nullptr)
                row.icon->loadTexture(NodeMergeItem::getIconPath(entry.type, entry.level));
            if (row.count != nullptr)
                row.count->setText(std::to_string(selected_->putInCount(i)) + "/" + std::to_string(entry.need));
        }
        // A single row is centred at x 0; with two rows the first moves left to -49 to make room.
        // The position is set on each refresh because the row is reused for different items.
        if (rows_[0].node != nullptr)
            rows_[0].node->setPositionX(putIn->count == 1 ? 0.0f : -49.0f);
        if (second != nullptr)
            second->setVisible(false);
        setText(Panel::Item, kDescription, mergeText(88), 3);
        setNameLine(Panel::Item);
    }
    else
    {
        for (PutInRow& row : rows_)
            if (row.node != nullptr)
                row.node->setVisible(false);
        if (second != nullptr)
            second->setVisible(true);
        setText(Panel::Item, kSecond, LangText::getStringById(393), 1);
        if (level < NodeMergeItem::getMaxLevel(t))
            setText(Panel::Item, kDescription, nextLevelLine(t, level), 2);
        else if (NodeMergeItem::canPromote(t))
            setText(Panel::Item, kDescription, LangText::getStringById(kTopLevelText), 3);
        else
            setText(Panel::Item, kDescription, mergeText(90), 3);
        // These two cases overwrite the description chosen just above, so they must stay after it.
        // Type 13 at level 6 also gets a fixed name in place of the usual name line.
        if (t == 29 && level == 3)
        {
            setText(Panel::Item, kDescription, mergeText(88), 2);
            setNameLine(Panel::Item);
        }
        else if (t == 13 && level == 6)
        {
            setText(Panel::Item, kName, mergeText(34), 1);
            setText(Panel::Item, kDescription, mergeText(89), 2);
        }
        else
            setNameLine(Panel::Item);
    }
    if (salePrice_ != nullptr)
        salePrice_->setText(LangText::formatThousands(NodeMergeItem::getSellPrice(level)));
}

// Offers the video while today's count is 0 or 1 and one is ready, and the coin price otherwise.
// The type is not needed, as setNameLine reads it from the selection.
void NodeMergeItemInfoBar::fillBubble(int, int level)
{
    int videos = MergeConfig::get(EMergeConfig::VideoItemsToday);
    const int today = getDayOfYear();
    // The first refresh on a new day clears the stored count. The local copy is cleared too, since
    // it was read before the reset and would still hold the old day's number.
    if (MergeConfig::get(EMergeConfig::VideoItemsDay) != today)
    {
        MergeConfig::set(EMergeConfig::VideoItemsToday, 0);
        MergeConfig::set(EMergeConfig::VideoItemsDay, today);
        videos = 0;
    }
    const std::string seconds = std::to_string(NodeMergeItem::getBubbleLeft(selected_->col(), selected_->row())) + "s";
    if (videos <= kVideosPerDay - 1 && RewardedVideo::isReady)
    {
        show(Panel::Video);
        setNameLine(Panel::Video);
        // The "/2" is written out in the text and must be changed together with kVideosPerDay.
        setText(Panel::Video, kSecond, mergeText(66) + " " + std::to_string(videos) + "/2", 1);
        if (videoSeconds_ != nullptr)
            videoSeconds_->setText(seconds);
        return;
    }
    show(Panel::BubbleBuy);
    setNameLine(Panel::BubbleBuy);
    setText(Panel::BubbleBuy, kDescription, LangText::getStringById(395), 3);
    if (buy_ != nullptr)
        buy_->title()->setText(LangText::formatThousands(NodeMergeItem::getBuyPrice(level)));
    if (bubbleSeconds_ != nullptr)
        bubbleSeconds_->setText(seconds);
}

// A charged generator borrows the two labels of the Default panel for its name and description. An
// empty one gets the countdown and the ruby price, both taken from the same reading of the clock
// so that they agree.
void NodeMergeItemInfoBar::fillGenerator(int t, int level)
{
    if (selected_->charges() >= 1)
    {
        show(Panel::Default);
        setText(Panel::Default, 2364, nameLine(t, level), 1);
        setText(Panel::Default, 6991, mergeText(generatorText(t)), 3);
        return;
    }
    show(Panel::CoolDown);
    setNameLine(Panel::CoolDown);
    const int now = getGameTime();
    if (coolDownTime_ != nullptr)
        coolDownTime_->setText(formatTime(selected_->coolDownEnd() - now));
    if (speedUp_ != nullptr)
        speedUp_->title()->setText(std::to_string(speedUpCost(selected_, now)));
    if (t != 28)
        setText(Panel::CoolDown, kDescription, mergeText(generatorText(t)), 3);
    else if (level < NodeMergeItem::getMaxLevel(t))
        setText(Panel::CoolDown, kDescription, nextLevelLine(t, level), 2);
    else
        setText(Panel::CoolDown, kDescription, LangText::getStringById(kTopLevelText), 3);
}

// Began shrinks and darkens the widget, and Ended or Cancelled restores it. Only Ended goes on to
// the action, so a finger that slides off the button changes nothing but the looks.
void NodeMergeItemInfoBar::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    using eng::ui::TouchEvent;
    if (widget == nullptr)
        return;
    if (event == TouchEvent::Began)
    {
        widget->setScale(0.95f);
        widget->setColor({180, 180, 180});
        return;
    }
    if (event != TouchEvent::Ended && event != TouchEvent::Cancelled)
        return;
    widget->setScale(1.0f);
    widget->setColor({255, 255, 255});
    if (event != TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    switch (widget->tag())
    {
    case 0:
        openInformation();
        return;
    case 1:
        sell();
        return;
    case 2:
        buyBubble();
        return;
    case 3:
        if (selected_ != nullptr)
        {
            LayerMergeVideoOffer* offer = LayerMergeVideoOffer::create();
            // The item is handed over only if addOnce reports that the popup was added.
            if (farm_popup::addOnce(parentNode_, offer, 0, getTableString(LayerMergeVideoOffer::kNameEntry)))
                offer->setItem(selected_);
        }
        return;
    case 4:
        speedUp();
        return;
    default:
        return;
    }
}

void NodeMergeItemInfoBar::openInformation()
{
    if (selected_ == nullptr || selected_->isEmpty())
        return;
    LayerMergeBoard::openItemInfo(parentNode_, {selected_->type(), selected_->level()});
}

// The price and the start point of the coin effect are read before removeItemAt, while the item is
// still in its cell. The board is asked to remove by the column and row given to selectItem, so
// these must still match the item.
void NodeMergeItemInfoBar::sell()
{
    LayerMergeBoard* board = LayerMergeBoard::instance;
    if (selected_ == nullptr || selected_->isEmpty() || board == nullptr)
        return;
    const int price = NodeMergeItem::getSellPrice(selected_->level());
    eng::Node* host = parentNode_ != nullptr ? parentNode_ : this;
    const eng::Vec2 from = host->toNode(selected_->cellWorld());
    {
        // The coins and the emptied cell reach the store together.
        eng::KeyValueStore::Batch batch;
        NodeCoins::showAddEffect(host, from, host->toNode(NodeCoins::endPos), price);
        board->removeItemAt(selectedCol_, selectedRow_);
        batch.commit();
    }
    // The item has left the board, so the selection is dropped before updateView could read it
    // again.
    selected_ = nullptr;
    updateView();
    ItemMergeBuildIcon::refreshReadyItems();
}

// With too few coins the store popup opens and the bubble stays as it is. Otherwise the payment,
// the popped bubble and the saved board are committed in one batch, and the refresh then moves the
// item to its normal panel.
void NodeMergeItemInfoBar::buyBubble()
{
    if (selected_ == nullptr || !selected_->inBubble())
        return;
    const int price = NodeMergeItem::getBuyPrice(selected_->level());
    if (NodeCoins::count() < price)
    {
        farm_popup::addOnce(parentNode_, LayerMergeStoreSeaside::create(), 0, LayerMergeStoreSeaside::kNodeName);
        return;
    }
    eng::KeyValueStore::Batch batch;
    NodeCoins::addCoins(-price);
    selected_->popBubble();
    // The freed item joins the census.
    if (LayerMergeBoard::instance != nullptr)
        LayerMergeBoard::instance->save();
    batch.commit();
    updateView();
}

void NodeMergeItemInfoBar::speedUp()
{
    if (selected_ == nullptr)
        return;
    // The cost is worked out again at the press, because the label can be up to a second old.
    const int cost = speedUpCost(selected_, getGameTime());
    if (MergeConfig::getRubies() < cost)
    {
        farm_popup::addOnce(parentNode_, LayerMergeStore::create(), 0, LayerMergeStore::kNodeName);
        return;
    }
    // The rubies and the recharged item belong to one batch, so that the payment is not stored
    // without the charges.
    eng::KeyValueStore::Batch batch;
    MergeConfig::addRubies(-cost);
    selected_->recharge();
    if (LayerMergeBoard::instance != nullptr)
        LayerMergeBoard::instance->save();
    batch.commit();
    updateView();
}
