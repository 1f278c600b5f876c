/*
 * Shows the stored orders on three cards and runs their delivery and refresh. FarmData holds the
 * orders and the barn; updateView redraws every card from it, so a change goes to the data first
 * and to the view after. A tap reaches deliver or the refresh popup through the button's tag, and
 * both paths end in replaceOrder. busy_ keeps deliveries from overlapping, while replacePending_
 * and refreshPending_ record replacements still owed, which the destructor carries out if the
 * board leaves early.
 */
#include "src/farm/FarmLayerOrders.h"

#include "src/core/FlyingGrant.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItem.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmData.h"
#include "src/farm/FarmLayerLevelUp.h"
#include "src/farm/FarmLayerRefreshTips.h"
#include "src/farm/FarmMapLayer.h"
#include "src/core/FarmPopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
constexpr const char* kTextFile = "hit_farm.csv";
// This and kLayout are keys for getTableString, which gives the actual node name and layout path.
constexpr int kNodeName = 37;
constexpr int kLayout = 4201;
constexpr eng::Color3B kRewardTextColor{191, 82, 3};

/// The card's and the guide's catcher tag: the overlay finds the board by its name for it.
constexpr int kGuideTag = 28;

std::string slotName(const char* base, int k)
{
    return std::string(base) + std::to_string(k);
}

/// A reward icon at half size whose count reads in the board's brown without its label effect.
eng::Node* rewardIcon(GameItem item, int count)
{
    eng::Node* icon = GameItemStore::getNode(item, count, 0, false);
    if (icon == nullptr)
        icon = eng::Node::create(); // an item without an icon still takes its place and its time
    icon->setScale(0.5f);
    // The count label may be either text class, and each takes its own colour type, so both casts
    // are tried. An icon without a "Text" child is left as it is.
    if (eng::Node* label = icon->childByName("Text"))
    {
        if (auto* text = dynamic_cast<eng::ui::Text*>(label))
        {
            text->setTextColor(kRewardTextColor);
            text->clearEffect();
        }
        else if (auto* plain = dynamic_cast<eng::Label*>(label))
        {
            plain->setTextColor({kRewardTextColor.r, kRewardTextColor.g, kRewardTextColor.b, 255});
            plain->clearEffect();
        }
    }
    return icon;
}
} // namespace

std::string FarmLayerOrders::nodeName()
{
    return getTableString(kNodeName);
}

FarmLayerOrders* FarmLayerOrders::create()
{
    return eng::makeObject<FarmLayerOrders>();
}

void FarmLayerOrders::open(eng::Node* parent)
{
    farm_popup::addOnce(parent, create(), 0, nodeName());
}

bool FarmLayerOrders::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 30);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    LangText::setLangString(child<eng::ui::Text>(child<eng::Node>(panel, "Title"), "Text"),
                            LangText::getString(kTextFile, 22));
    eng::ui::Button* close = child<eng::ui::Button>(panel, "CloseButton");
    farm_popup::wire(close, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    if (close != nullptr)
        close->setPositionX(close->positionX() + float(UiTheme::layoutOffsetX()));
    UiTheme::updateButtonCloseTheme(close);
    for (int slot = 0; slot < kSlots; ++slot)
    {
        // A card missing from the layout leaves node null; buildCard then returns early and its
        // other pointers stay null, which is why updateView tests each one before use.
        cards_[size_t(slot)].node = child<eng::Node>(panel, slotName("card_", slot));
        buildCard(slot);
    }
    updateView();

    // The tutorial's tap on the requirement row leads to the delivery step.
    TutorialGuideLayer::setTagAction(kGuideTag,
                                     [](eng::Node* layer)
                                     {
                                         if (auto* board = dynamic_cast<FarmLayerOrders*>(layer))
                                             board->showGuide();
                                     });
    // Refresh and delivery taps are ignored for the first half second, until the guide has had its
    // chance to point at the first card's first row. The close button still works, as its tag is
    // handled before busy_ is tested.
    busy_ = true;
    runAfterDelay(
        this,
        [this]
        {
            if (FarmMapLayer::getGuideStep() == 10 && TutorialGuideLayer::instance != nullptr)
                TutorialGuideLayer::instance->tryShowFarmGuide10(cards_[0].rows[0].node);
            busy_ = false;
        },
        0.5f);
    return true;
}

void FarmLayerOrders::buildCard(int slot)
{
    using eng::ui::child;
    Card& card = cards_[size_t(slot)];
    if (card.node == nullptr)
        return;
    card.timeline = eng::ui::Timeline::create();
    card.node->runAction(card.timeline.get());
    // The card rests on frame 0 until a delivery plays frames 0 to 95 or a refresh plays 110 to
    // 137.
    card.timeline->gotoFrameAndPause(0);
    const farm_popup::Handler handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); };
    card.refresh = child<eng::ui::Button>(card.node, "RefreshButton");
    // Tags carry both the action and the slot: 0 closes, 1 to 3 refresh, 4 to 6 deliver. Slot 2
    // gets tags 3 and 6, and onButtonTouched subtracts 1 or 4 to get 2 back. More slots would make
    // the two ranges overlap.
    farm_popup::wire(card.refresh, 1 + slot, handler);
    LangText::setLangString(child<eng::ui::Text>(card.node, "Label"), LangText::getString(kTextFile, 19));
    card.deliver = child<eng::ui::Button>(card.node, "DeliverButton");
    farm_popup::wire(card.deliver, 4 + slot, handler);
    // Shown in place of the deliver button while products are short; it gets the same look and
    // text but no handler.
    card.grey = child<eng::ui::Button>(card.node, "GreyButton");
    for (eng::ui::Button* button : {card.deliver, card.grey})
    {
        UiTheme::updateButton85Theme(button);
        LangText::setLangString(child<eng::ui::Text>(button, "Text"), LangText::getString(kTextFile, 23));
    }
    card.customer = child<eng::ui::Image>(card.node, "Customer");
    card.readyMark = child<eng::Node>(card.node, "ReadyMark");
    card.waitMark = child<eng::Node>(card.node, "WaitMark");
    for (int k = 0; k < kRows; ++k)
    {
        Row& row = card.rows[size_t(k)];
        row.node = child<eng::Node>(card.node, slotName("row_", k));
        row.icon = child<eng::ui::Image>(row.node, "Icon");
        row.amount = child<eng::ui::Text>(row.node, "Amount");
        row.shortCount = child<eng::ui::Text>(row.node, "Short");
        row.enoughCount = child<eng::ui::Text>(row.node, "Enough");
        row.tick = child<eng::Node>(row.node, "Tick");
        card.places[size_t(k)] = child<eng::Node>(card.node, slotName("place_", k));
    }
    // The marker nodes serve only for their positions, read once here and used by updateView and
    // fillRewards. A missing marker gives the origin.
    auto at = [&card](const char* name)
    {
        eng::Node* spot = eng::ui::findChild(card.node, name);
        return spot != nullptr ? spot->position() : eng::Vec2{};
    };
    card.rowOne = at("RowOne");
    card.rowTwo[0] = at("RowTwo_0");
    card.rowTwo[1] = at("RowTwo_1");
    card.placeOne = at("PlaceOne");
    card.placeTwo[0] = at("PlaceTwo_0");
    card.placeTwo[1] = at("PlaceTwo_1");
}

FarmLayerOrders::~FarmLayerOrders()
{
    // Leaving in the middle of a delivery or a paid refresh: the flights still in the air grant
    // their rewards as they go (their landing steps), and the orders are replaced now.
    if (replacePending_ && deliveredSlot_ >= 0)
        replaceOrderData(deliveredSlot_);
    // The static replaceOrderData is enough here, since there is no view left to redraw. Each
    // pending flag is cleared before its normal replacement runs, so an order already replaced is
    // not replaced again.
    for (int slot = 0; slot < kSlots; ++slot)
        if (refreshPending_[size_t(slot)])
            replaceOrderData(slot);
}

// A record starts with the number of product kinds, followed by a product and an amount for each.
// For {2, 5, 3, 7, 1, ...} the barn needs 3 of product 5 and 1 of product 7; the first shortage
// ends the check. An empty record means no order and is not deliverable.
bool FarmLayerOrders::isDeliverable(const std::vector<int>& record)
{
    if (record.empty())
        return false;
    const int kinds = record[0];
    for (int k = 0; k < kinds; ++k)
        if (FarmData::barnCount(FarmProductType(record[size_t(1 + 2 * k)])) < record[size_t(2 + 2 * k)])
            return false;
    return true;
}

bool FarmLayerOrders::anyOrderReady()
{
    for (int slot = 0; slot < kSlots; ++slot)
    {
        const std::vector<int> record = FarmData::getOrder(slot);
        if (record.empty())
            continue;
        if (isDeliverable(record))
            return true;
    }
    return false;
}

void FarmLayerOrders::updateView()
{
    for (int slot = 0; slot < kSlots; ++slot)
    {
        Card& card = cards_[size_t(slot)];
        if (card.customer != nullptr)
            card.customer->loadTexture(FarmData::customerPicture(FarmData::get(EFarmConfig::CustomerPicture + slot)));
        const std::vector<int> record = FarmData::getOrder(slot);
        const int kinds = record.empty() ? 0 : record[0];
        // The loop covers all rows, not just the used ones, so that rows left over from a longer
        // order are hidden. Skipping k >= kinds also keeps the reads below inside the record, and
        // an empty record gives kinds 0.
        for (int k = 0; k < kRows; ++k)
        {
            Row& row = card.rows[size_t(k)];
            if (row.node != nullptr)
                row.node->setVisible(k < kinds);
            if (k >= kinds)
                continue;
            const FarmProductType product = FarmProductType(record[size_t(1 + 2 * k)]);
            const int amount = record[size_t(2 + 2 * k)];
            const int have = FarmData::barnCount(product);
            const bool enough = have >= amount;
            if (row.icon != nullptr)
                row.icon->loadTexture(FarmData::productIcon(product));
            if (row.amount != nullptr)
                row.amount->setText("/" + std::to_string(amount));
            // Both labels get the same stock number and visibility picks one. With 3 in the barn
            // against "/5" shortCount shows 3; with 5 against "/5" enoughCount shows 5 together
            // with the tick.
            for (eng::ui::Text* count : {row.shortCount, row.enoughCount})
                if (count != nullptr)
                    count->setText(std::to_string(have));
            if (row.shortCount != nullptr)
                row.shortCount->setVisible(!enough);
            if (row.enoughCount != nullptr)
                row.enoughCount->setVisible(enough);
            if (row.tick != nullptr)
                row.tick->setVisible(enough);
            if (row.node != nullptr && kinds == 1)
                row.node->setPosition(card.rowOne);
            else if (row.node != nullptr && kinds == 2)
                row.node->setPosition(card.rowTwo[size_t(k)]);
        }
        // The deliver button and its mark are the exact opposite of the grey button and its mark,
        // so one pair shows at a time; a slot without an order shows the grey pair.
        const bool ready = !record.empty() && isDeliverable(record);
        if (card.deliver != nullptr)
            card.deliver->setVisible(ready);
        if (card.readyMark != nullptr)
            card.readyMark->setVisible(ready);
        if (card.grey != nullptr)
            card.grey->setVisible(!ready);
        if (card.waitMark != nullptr)
            card.waitMark->setVisible(!ready);
        fillRewards(slot, record);
    }
}

void FarmLayerOrders::fillRewards(int slot, const std::vector<int>& record)
{
    Card& card = cards_[size_t(slot)];
    // updateView runs many times on the same cards, so old icons go first or they would pile up.
    // This comes before the empty check so that a slot without an order shows no rewards.
    for (eng::Node* place : card.places)
        if (place != nullptr)
            place->removeAllChildren();
    if (record.empty())
        return;
    // The rewards follow the products: their number, then an item and a count for each. With 2
    // kinds the number is at 1 + 2 * 2 = 5, the first item at 6 and its count at 7.
    const size_t at = size_t(1 + 2 * record[0]);
    const int rewards = record[at];
    // Rewards past the third get no icon on the card, though deliver still flies and grants them.
    for (int j = 0; j < rewards && j < kRows; ++j)
    {
        eng::Node* place = card.places[size_t(j)];
        if (place == nullptr)
            continue;
        place->addChild(rewardIcon(GameItem(record[at + 1 + 2 * size_t(j)]), record[at + 2 + 2 * size_t(j)]));
        if (rewards == 1)
            place->setPosition(card.placeOne);
        else if (rewards == 2)
            place->setPosition(card.placeTwo[size_t(j)]);
    }
}

void FarmLayerOrders::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    const int tag = widget->tag();
    if (tag == 0)
    {
        // Closing stays open during a delivery: what it still owes is settled as the board leaves.
        close();
        return;
    }
    if (busy_)
        return;
    if (tag >= 1 && tag <= 3)
    {
        playSound("twostoryOnto_htt_zoo");
        if (FarmLayerRefreshTips* tips = FarmLayerRefreshTips::create())
        {
            // The popup's tag is the slot to refresh; the popup reads it back when it hands over
            // or is destroyed. It is added to the board's own parent because it looks for the
            // board there by name.
            tips->setTag(tag - 1);
            farm_popup::addOnce(parent(), tips, 0, FarmLayerRefreshTips::kNodeName);
        }
        return;
    }
    if (tag >= 4 && tag <= 6)
        deliver(tag - 4);
}

void FarmLayerOrders::close()
{
    if (closing_)
        return;
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    if (timeline_)
        timeline_->play(80, 100, false);
    // The board stays for a third of a second while the closing frames play; closing_ already
    // blocks taps and a second close.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}

void FarmLayerOrders::deliver(int slot)
{
    // The slot is checked before it is used as an index, since deliver is public and may be called
    // without a tap.
    if (busy_ || closing_ || slot < 0 || slot >= kSlots)
        return;
    const std::vector<int> record = FarmData::getOrder(slot);
    // The barn is checked again at the tap: it may have changed since the view was made.
    if (!isDeliverable(record))
    {
        updateView();
        return;
    }
    busy_ = true;
    // The debt is recorded before any product is taken, so from here on the destructor replaces
    // the order if the board leaves.
    deliveredSlot_ = slot;
    replacePending_ = true;
    playSound("twostoryOnto_htt_zoo");
    {
        // The products of the order are taken within one batch, which ends with this block, before
        // any reward is handled. A failed commit is only logged and the delivery goes on.
        eng::KeyValueStore::Batch batch;
        for (int k = 0; k < record[0]; ++k)
            FarmData::changeBarnCount(FarmProductType(record[size_t(1 + 2 * k)]), -record[size_t(2 + 2 * k)]);
        if (!batch.commit())
            ENG_LOGE("FarmLayerOrders: the delivered products could not be written");
    }

    const size_t at = size_t(1 + 2 * record[0]);
    rewardCount_ = record[at];
    Card& card = cards_[size_t(slot)];
    // Without rewards no icon lands to finish the delivery, so it is finished here, which also
    // clears busy_.
    if (rewardCount_ <= 0)
    {
        replaceDelivered();
        return;
    }
    // The icons become children of the board, so both ends of the flight are converted to its
    // coordinates.
    const eng::Vec2 end = toNode(NodeCoins::endPos);
    for (int j = 0; j < rewardCount_; ++j)
    {
        const GameItem item = GameItem(record[at + 1 + 2 * size_t(j)]);
        const int count = record[at + 2 + 2 * size_t(j)];
        // A reward past the third, or one whose place is missing, starts from the board's origin.
        eng::Node* place = j < kRows ? card.places[size_t(j)] : nullptr;
        const eng::Vec2 start = place != nullptr ? toNode(place->toWorld({})) : eng::Vec2{};
        eng::Node* icon = rewardIcon(item, count);
        icon->setPosition(start);
        addChild(icon, 10);
        // Granted as it lands, or as the board leaves before that.
        std::function<void()> grant =
            FlyingGrant::attach(icon, [item, count] { GameItemStore::addCount(item, count); });
        const bool last = j == rewardCount_ - 1;
        const eng::Vec2 c1 = GameItemStore::getFlyControlPoint(start, end);
        const eng::Vec2 c2 = GameItemStore::getFlyControlPoint(start, end);
        // Icon j waits 0.2 * j seconds, flies for 0.6 and stays hidden for 1 more before its last
        // step. The third (j = 2) starts at 0.4, lands at 1.0 and reaches that step at 2.0. The
        // last icon is the latest to land, so it alone ends the delivery.
        icon->runAction(
            eng::seq(eng::delay(0.2f * float(j)), eng::callFunc([] { playSound("twostoryOnto_com_persistence"); }),
                     eng::spawn(eng::curveTo(0.6f, c1, c2, end), eng::scaleTo(0.6f, 0.3f)),
                     eng::callFunc(
                         [this, grant, last]
                         {
                             // The grant comes before the flag is read, so a level-up it sets off
                             // is already seen here and the card's frames are left to
                             // finishCompletedOrder.
                             grant();
                             if (FarmLayerLevelUp::isFarmLevelUp == 0 && last)
                             {
                                 playSound("twostoryOnto_com_tuple");
                                 if (Card& c = cards_[size_t(deliveredSlot_)]; c.timeline)
                                     c.timeline->play(0, 95, false);
                             }
                         }),
                     eng::hide(), eng::delay(1.0f),
                     eng::callFunc(
                         [this, j, last]
                         {
                             // A level-up the delivery caused holds the card until its popup closes.
                             if (FarmLayerLevelUp::isFarmLevelUp != 0)
                                 return;
                             // The card's own icons are separate from the flying ones and are
                             // removed here, one place per landed reward.
                             if (eng::Node* p = j < kRows ? cards_[size_t(deliveredSlot_)].places[size_t(j)] : nullptr)
                                 p->removeAllChildren();
                             if (last)
                                 replaceDelivered();
                         }),
                     eng::removeSelf()));
    }
}

// Both the last icon and finishCompletedOrder may get here. The flag is cleared before the
// replacement, so the second call returns at once and the destructor has nothing left to do for
// this delivery. deliveredSlot_ keeps its value, so replacePending_ is what tells whether a
// delivery is open.
void FarmLayerOrders::replaceDelivered()
{
    if (!replacePending_ || deliveredSlot_ < 0)
        return;
    replacePending_ = false;
    replaceOrder(deliveredSlot_);
    busy_ = false;
}

// Takes over the steps the icons skipped during the level-up: the card's frames and sound, then a
// second later the reward places are emptied and replaceDelivered runs. Without a pending delivery
// it does nothing, so it can be called whenever the popup closes.
void FarmLayerOrders::finishCompletedOrder()
{
    if (!replacePending_ || deliveredSlot_ < 0)
        return;
    Card& card = cards_[size_t(deliveredSlot_)];
    if (card.timeline)
        card.timeline->play(0, 95, false);
    playSound("twostoryOnto_com_tuple");
    runAfterDelay(
        this,
        [this]
        {
            if (deliveredSlot_ >= 0)
                for (eng::Node* place : cards_[size_t(deliveredSlot_)].places)
                    if (place != nullptr)
                        place->removeAllChildren();
            replaceDelivered();
        },
        1.0f);
}

// Touches only FarmData, so it also works from a destructor or with no board open. If no order can
// be generated, the old order and its customer both stay.
void FarmLayerOrders::replaceOrderData(int slot)
{
    if (slot < 0 || slot >= kSlots)
    {
        ENG_LOGW("FarmLayerOrders: no order slot %d to replace", slot);
        return;
    }
    const std::vector<int> record = FarmData::generateOrder();
    if (record.empty())
        return; // no factory can make anything yet: the old order stays
    const int old = FarmData::get(EFarmConfig::CustomerPicture + slot);
    int picture = eng::random::next() % FarmData::kCustomerPictureCount;
    // Draws again until the picture differs: with old 4, a draw of 4 is dropped and a following 2
    // is kept. This needs at least two pictures to end.
    while (picture == old)
        picture = eng::random::next() % FarmData::kCustomerPictureCount;
    // The customer and the order are saved in one batch, as they belong together on the card.
    eng::KeyValueStore::Batch batch;
    FarmData::set(EFarmConfig::CustomerPicture + slot, picture);
    FarmData::saveOrder(slot, record);
    if (!batch.commit())
        ENG_LOGE("FarmLayerOrders: the new order of slot %d could not be written", slot);
}

void FarmLayerOrders::replaceOrder(int slot)
{
    replaceOrderData(slot);
    updateView();
}

void FarmLayerOrders::refreshOrder(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    // Set before the delay, so that the destructor still replaces the paid order if the board
    // leaves in the meantime.
    refreshPending_[size_t(slot)] = true;
    Card& card = cards_[size_t(slot)];
    if (card.timeline)
        card.timeline->play(110, 137, false);
    playSound("twostoryOnto_unw_volatile");
    runAfterDelay(
        this,
        [this, slot]
        {
            if (!refreshPending_[size_t(slot)])
                return;
            // Cleared before replaceOrder so that the destructor does not replace the new order as
            // well.
            refreshPending_[size_t(slot)] = false;
            replaceOrder(slot);
        },
        0.1333f);
}

// Runs through the tag action set in init. The button's picture and text are passed along with it,
// and any guide step other than 11 is ignored.
void FarmLayerOrders::showGuide()
{
    if (FarmMapLayer::getGuideStep() != 11 || TutorialGuideLayer::instance == nullptr)
        return;
    eng::ui::Button* button = cards_[0].deliver;
    TutorialGuideLayer::instance->tryShowFarmGuide11(button, eng::ui::findChild(button, "Picture"),
                                                     eng::ui::findChild(button, "Text"));
}
