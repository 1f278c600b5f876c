/*
 * Runs a market popup whose offers live in MergeConfig, while its rows hold just widgets that
 * updateView fills from a fresh read. Presses of its buttons arrive in onButton, which picks the
 * action by tag. Refreshing and buying check the balance first, then change the balance and the
 * offers in one store batch, and redraw the rows afterwards. A tick each second keeps the
 * countdown current. A second, smaller popup shows the icon of the item just bought.
 */
#include "src/merge/LayerMergeRubyMarket.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/SceneBase.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeItemInfo.h"
#include "src/merge/LayerMergeStore.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

using merge_ui::at;
using merge_ui::setShown;
using merge_ui::showTitle;

namespace
{
constexpr const char* kSound = "twostoryOnto_cra_equality";
// Tags tell the buttons apart in onButton. With eight offers, 0 closes, 1 to 8 open item
// information, 9 refreshes and 10 to 17 buy. The ranges touch, so one more offer would give its
// information button the refresh tag.
constexpr int kFirstInfoTag = 1;
constexpr int kRefreshTag = 9;
constexpr int kFirstBuyTag = 10;
} // namespace

LayerMergeRubyMarket* LayerMergeRubyMarket::create()
{
    return eng::makeObject<LayerMergeRubyMarket>();
}

int LayerMergeRubyMarket::payPrice(const RubyMarketOffer& offer)
{
    // A damaged stored price below 0 would pay the player for the item: it costs nothing instead.
    if (offer.percent < 1)
        return std::max(0, offer.price);
    // percent is the share still to be paid, not the share taken off. The cast drops the fraction:
    // percent 50 of price 25 is 12.5 and costs 12, and percent 50 of price 1 costs nothing.
    return std::max(0, int(float(offer.percent) / 100.0f * float(offer.price)));
}

bool LayerMergeRubyMarket::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6607), 0, 20, 170, kSound);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };

    merge_ui::setTitleText(panel, merge_ui::text(1));
    close_ = merge_ui::bindCloseButton(panel, handler);
    eng::Node* refreshHolder = at<eng::Node>(panel, 6615);
    refresh_ = at<eng::ui::Button>(refreshHolder, 829);
    farm_popup::wire(refresh_, kRefreshTag, handler);
    UiTheme::updateButton41Theme(refresh_);
    countdown_ = at<eng::ui::Text>(refreshHolder, 6546);

    for (int e = 0; e < MergeConfig::kRubyOffers; ++e)
    {
        Row& r = rows_[size_t(e)];
        // Rows are found by a shared name prefix followed by the offer's index, so row e must stay
        // tied to offer e. The tags given to its buttons below carry the same index.
        r.node = eng::ui::child<eng::Node>(panel, getTableString(102) + std::to_string(e));
        r.title = at<eng::ui::Text>(r.node, 89);
        r.item = at<eng::ui::Image>(r.node, 641);
        r.info = at<eng::ui::Button>(at<eng::Node>(r.node, 6624), 828);
        farm_popup::wire(r.info, kFirstInfoTag + e, handler);
        r.soldOut = at<eng::Node>(r.node, 6626);
        LangText::setLangString(eng::ui::child<eng::ui::Text>(r.soldOut, "Text"), merge_ui::text(98));
        r.discount = at<eng::Node>(r.node, 6627);
        r.discountText = at<eng::ui::Text>(r.discount, 6628);
        r.buy = at<eng::ui::Button>(r.node, 72);
        farm_popup::wire(r.buy, kFirstBuyTag + e, handler);
        UiTheme::updateButton41Theme(r.buy);
        r.freeLabel = at<eng::ui::Text>(r.buy, 411);
        // freeLabel is kept as a plain node because updateView just shows or hides it. It was
        // looked up as a Text in the line above, which is what makes this cast valid.
        LangText::setLangString(static_cast<eng::ui::Text*>(r.freeLabel), merge_ui::text(2));
        r.coinIcon = at<eng::Node>(r.buy, 6632);
        r.rubyIcon = at<eng::Node>(r.buy, 6633);
        r.price = at<eng::ui::Text>(r.buy, 254);
        r.stock = at<eng::ui::Text>(r.node, 687);
    }

    updateView();
    schedule([this](float) { onTick(); }, 1.0f, "merge_ruby_market_tick");
    // Fills the countdown at once instead of leaving it blank until the scheduled tick.
    onTick();
    // Registered before the first guide step is shown, so that a tap on it can lead to the second
    // step.
    eng::Notifications::instance().addObserver(this, "guide_taped", [this] { onGuideTapped(); });
    if (TutorialGuideLayer::instance != nullptr)
        TutorialGuideLayer::instance->tryShowMergeIntroGuide0();
    return true;
}

void LayerMergeRubyMarket::updateView()
{
    // Offer i fills row i, so the list must never be longer than the rows.
    const auto offers = MergeConfig::getRubyMarketOffers();
    for (size_t i = 0; i < offers.size(); ++i)
    {
        const RubyMarketOffer& o = offers[i];
        Row& r = rows_[i];
        if (r.title != nullptr)
            r.title->setText(LayerMergeItemInfo::getChainTitle(o.type) + " lv." + std::to_string(o.level));
        if (r.item != nullptr)
            r.item->loadTexture(NodeMergeItem::getIconPath(o.type, o.level));
        // A sold-out row swaps its buy button, stock and discount badge for the sold-out mark.
        // Both states set the visibility of all of them, since the same row can come back into
        // stock after a refresh.
        const bool soldOut = o.stock < 1;
        setShown(r.soldOut, soldOut);
        setShown(r.buy, !soldOut);
        setShown(r.stock, !soldOut);
        if (soldOut)
            setShown(r.discount, false);
        else
        {
            setShown(r.discount, o.percent >= 1);
            // The badge shows the part taken off, the reverse of what is stored: percent 70 reads
            // as 30% OFF.
            if (o.percent >= 1 && r.discountText != nullptr)
                r.discountText->setText(std::to_string(100 - o.percent) + "%\nOFF");
            if (r.price != nullptr)
                r.price->setText(std::to_string(payPrice(o)));
        }
        if (r.stock != nullptr)
            r.stock->setText(std::to_string(o.stock) + " " + merge_ui::text(3));
        // Currency 0 is free, 1 is coins and 2 is rubies. Any other value shows no label, icon or
        // price here, and buy refuses it. These widgets sit inside the buy button, so a sold-out
        // row hides them along with it.
        setShown(r.freeLabel, o.currency == 0);
        setShown(r.coinIcon, o.currency == 1);
        setShown(r.rubyIcon, o.currency == 2);
        setShown(r.price, o.currency == 1 || o.currency == 2);
    }
}

void LayerMergeRubyMarket::onTick()
{
    const int left = MergeConfig::getRubyMarketSecondsLeft();
    if (countdown_ != nullptr)
        countdown_->setText(formatTimeShort(left));
    // An ordinary second changes just the countdown text; the rows are read again when no time is
    // left.
    if (left == 0)
        updateView();
}

void LayerMergeRubyMarket::onGuideTapped()
{
    if (TutorialGuideLayer::instance != nullptr)
        TutorialGuideLayer::instance->tryShowMergeIntroGuide1();
}

void LayerMergeRubyMarket::openStore()
{
    // The store goes beside the market rather than inside it, so it does not depend on the market
    // staying open. A market without a parent has to host it itself.
    eng::Node* host = parent() != nullptr ? parent() : this;
    if (host->childByName(LayerMergeStore::kNodeName) == nullptr)
        host->addChild(LayerMergeStore::create(), 1, LayerMergeStore::kNodeName);
}

bool LayerMergeRubyMarket::refresh()
{
    // Exactly 20 rubies are enough. With 19 the store opens and neither the rubies nor the offers
    // change.
    if (MergeConfig::getRubies() < kRefreshPrice)
    {
        openStore();
        return false;
    }
    {
        // The rubies and the offers they paid for are written together.
        eng::KeyValueStore::Batch batch;
        MergeConfig::addRubies(-kRefreshPrice);
        MergeConfig::refreshRubyMarket();
        batch.commit();
    }
    updateView();
    return true;
}

bool LayerMergeRubyMarket::buy(int offer)
{
    // The index is checked while still signed, because a negative one cast to size_t would point
    // far outside the offers.
    if (offer < 0 || offer >= MergeConfig::kRubyOffers)
        return false;
    // A copy taken before the stock is lowered, so the balance check, the payment, the item handed
    // over and the popup below all use the same offer.
    const RubyMarketOffer o = MergeConfig::getRubyMarketOffers()[size_t(offer)];
    if (o.stock < 1)
        return false; // sold out: its button is hidden, nothing to take
    // The discounted price is both checked and charged. For price 40 at percent 50 that is 20, so
    // a player with 30 rubies passes and keeps 10. A free offer skips both balance checks.
    const int price = payPrice(o);
    if (o.currency == 2 && MergeConfig::getRubies() < price)
    {
        openStore();
        return false;
    }
    if (o.currency == 1 && NodeCoins::count() < price)
    {
        eng::Notifications::instance().post(SceneBase::kShowCoinsStoreNotification);
        return false;
    }
    // Must stay ahead of the batch: an unknown currency passes both balance checks and matches
    // neither payment branch, so the item would be handed over for nothing.
    if (o.currency < 0 || o.currency > 2)
    {
        ENG_LOGW("LayerMergeRubyMarket: offer %d has currency %d, which is none of free, coins and rubies", offer,
                 o.currency);
        return false;
    }
    {
        // The payment, the item waiting for the board and the lower stock reach the store at once.
        eng::KeyValueStore::Batch batch;
        // Both add functions take a negative amount as the payment. A free offer reaches neither
        // and goes straight to the item.
        if (o.currency == 2)
            MergeConfig::addRubies(-price);
        else if (o.currency == 1)
            NodeCoins::addCoins(-price);
        MergeConfig::addItemsToPlate(o.type, o.level);
        MergeConfig::markRubyOfferBought(offer);
        batch.commit();
    }
    eng::Node* host = parent() != nullptr ? parent() : this;
    // A completion popup that is still on the host is reused, so a second purchase changes its
    // icon instead of stacking another popup.
    auto* done = dynamic_cast<LayerMergeRubyMarketOpen*>(host->childByName(LayerMergeRubyMarketOpen::kNodeName));
    if (done == nullptr)
    {
        done = LayerMergeRubyMarketOpen::create();
        host->addChild(done, 1, LayerMergeRubyMarketOpen::kNodeName);
    }
    done->setType(o.type, o.level);
    updateView();
    return true;
}

void LayerMergeRubyMarket::close()
{
    // Set before the closing starts, so that a second press meanwhile cannot close the market
    // again or still buy something.
    closing_ = true;
    playSound(kSound);
    closePopupLayout(this, timeline_.get(), false);
    // The board takes the market's place: its merge guide step, then the items waiting for cells.
    if (LayerMergeBoard* board = LayerMergeBoard::instance)
        board->runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc(
                                                               [board]
                                                               {
                                                                   // The delayed action runs on the board and captures
                                                                   // just the board, because the market may already be
                                                                   // gone after a third of a second. The guide step
                                                                   // comes before the waiting items are placed.
                                                                   board->showMergeGuide();
                                                                   board->showAddItems();
                                                               })));
}

void LayerMergeRubyMarket::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // Subtracting the first tag of a range gives the offer's index: tag 12 buys offer 2, and tag 3
    // shows the information of that same offer.
    const int tag = widget->tag();
    if (tag == 0)
        close();
    else if (tag == kRefreshTag)
        refresh();
    else if (tag >= kFirstBuyTag && tag < kFirstBuyTag + MergeConfig::kRubyOffers)
        buy(tag - kFirstBuyTag);
    else if (tag >= kFirstInfoTag && tag < kFirstInfoTag + MergeConfig::kRubyOffers)
        showInfo(tag - kFirstInfoTag);
}

void LayerMergeRubyMarket::showInfo(int offer)
{
    const auto offers = MergeConfig::getRubyMarketOffers();
    if (offer < 0 || size_t(offer) >= offers.size())
        return;
    eng::Node* host = parent() != nullptr ? parent() : this;
    LayerMergeItemInfo* popup = LayerMergeItemInfo::create();
    // The item is set only when addOnce reports that the new popup was added.
    if (farm_popup::addOnce(host, popup, 1, LayerMergeItemInfo::kNodeName))
        popup->setType(offers[size_t(offer)].type, offers[size_t(offer)].level);
}

LayerMergeRubyMarketOpen* LayerMergeRubyMarketOpen::create()
{
    return eng::makeObject<LayerMergeRubyMarketOpen>();
}

bool LayerMergeRubyMarketOpen::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6420), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    eng::Node* titles = at<eng::Node>(panel, 90);
    auto* title = eng::ui::child<eng::ui::Text>(titles, "Text");
    LangText::setLangString(title, merge_ui::text(39));
    showTitle(title, eng::ui::child<eng::Node>(titles, "Text1"));
    ok_ = at<eng::ui::Button>(panel, 136);
    farm_popup::wire(ok_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    UiTheme::updateButton85Theme(ok_);
    if (ok_ != nullptr)
        LangText::setLangString(eng::ui::child<eng::ui::Text>(ok_, "Text"), merge_ui::text(41));
    LangText::setLangString(at<eng::ui::Text>(panel, 225), merge_ui::text(40));
    item_ = at<eng::ui::Image>(panel, 641);
    return true;
}

void LayerMergeRubyMarketOpen::setType(int type, int level)
{
    // Type and level are not kept, so this has to be called after init has found the image; an
    // earlier call leaves no trace.
    if (item_ != nullptr)
        item_->loadTexture(NodeMergeItem::getIconPath(type, level));
}

void LayerMergeRubyMarketOpen::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // Drops further presses while the popup is closing.
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    closePopupLayout(this, timeline_.get(), false);
}
