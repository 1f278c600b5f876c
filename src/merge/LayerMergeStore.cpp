/*
 * Builds the store popup, keeps its countdown and chest count fresh, and turns button presses into
 * purchases. init() loads one of two layouts and wires the buttons with tags; onButton() then
 * decides by tag and by the seaside flag what a press does. Coins are spent here, in buyChest(),
 * while the packs only send a message number to the Java side. The discount is stored as a single
 * end time, which getSecondsLeft() both reads and renews, and updateView() shows the result once a
 * second.
 */
#include "src/merge/LayerMergeStore.h"

#include "src/core/FlyingGrant.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/ItemMergeTipsBubble.h"
#include "src/merge/MergeUi.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

using merge_ui::at;

namespace
{
constexpr int kChestLayout = 6605;
constexpr int kTipName = 6606;
} // namespace

LayerMergeStore* LayerMergeStore::create()
{
    return eng::makeObject<LayerMergeStore>();
}

// One stored end time covers the discount day and the day after it. With an end of 200000, a query
// at 190000 gives 10000, one from 200000 to 286399 gives 0, and one at 286400 stores 372800 and
// returns 86400. A plain query can therefore write to the store.
int LayerMergeStore::getSecondsLeft()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    const int end = store.getInt(kDiscountKey, 0);
    const int now = getGameTime();
    // An end of 0 means no window was stored yet. The subtraction is widened so that it cannot
    // overflow, whatever end was stored.
    if (end != 0 && static_cast<long long>(now) - end <= kWindowSeconds - 1)
    {
        if (now >= end)
            return 0;
        // An end more than one full window ahead, as when the game time has gone back, is not
        // accepted; a fresh window replaces it below.
        if (end - now < kWindowSeconds + 1)
            return end - now;
    }
    store.setInt(kDiscountKey, now + kWindowSeconds);
    return kWindowSeconds;
}

// A tag outside 0..10 is still wired for presses, but button() cannot find it afterwards.
void LayerMergeStore::bind(eng::ui::Button* button, int tag)
{
    if (tag >= 0 && tag < int(buttons_.size()))
        buttons_[size_t(tag)] = button;
    farm_popup::wire(button, tag, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
}

eng::ui::Button* LayerMergeStore::button(int tag) const
{
    return tag >= 0 && tag < int(buttons_.size()) ? buttons_[size_t(tag)] : nullptr;
}

bool LayerMergeStore::init()
{
    if (!Node::init())
        return false;
    // seaside_ must have its final value by now: it selects the layout here and the rows and tags
    // further down.
    const PopupParts parts = openPopupLayout(this, getTableString(seaside_ ? 6574 : 6757), 0, seaside_ ? 65 : 43, 170,
                                             "twostoryOnto_cra_equality");
    timeline_ = parts.timeline;
    eng::Node* panel = at<eng::Node>(parts.root, 41);
    if (!seaside_)
    {
        merge_ui::setTitleText(panel, merge_ui::text(1));
        LangText::setLangString(at<eng::ui::Text>(panel, 111), LangText::getString("hit_merge.csv", 91));
    }
    eng::Node* section = at<eng::Node>(panel, 6579);
    eng::ui::Button* closeButton = at<eng::ui::Button>(section, 50);
    bind(closeButton, 0);
    UiTheme::updateButtonCloseTheme(closeButton);
    eng::ui::Button* discountButton = at<eng::ui::Button>(section, 72);
    bind(discountButton, 7);
    UiTheme::updateButton85Theme(discountButton);
    countdown_ = eng::ui::child<eng::ui::Text>(at<eng::Node>(section, 6589), "Text");
    discount_ = at<eng::Node>(section, 6595);
    LangText::setLangStringById(at<eng::ui::Text>(discount_, 66), 416);
    noDiscount_ = at<eng::Node>(section, 6596);

    eng::Node* items = at<eng::Node>(panel, 6580);
    const int rowCount = seaside_ ? 3 : 6;
    for (int r = 1; r <= rowCount; ++r)
    {
        // The seaside rows are looked up by separate names, while the other layout numbers its
        // rows, so r is appended to a shared prefix.
        eng::Node* row = seaside_ ? at<eng::Node>(items, r == 1   ? 6582
                                                         : r == 2 ? 6584
                                                                  : 6586)
                                  : eng::ui::child<eng::Node>(items, getTableString(382) + std::to_string(r));
        eng::ui::Button* buy = at<eng::ui::Button>(row, 72);
        // The row number doubles as the buy tag: 1 is the coin chest, 2 and 3 are the chest packs
        // and, outside the seaside store, 4 to 6 are the ruby packs.
        bind(buy, r);
        UiTheme::updateButton69Theme(buy);
        if (eng::Node* sale = eng::ui::findChild(row, getTableString(6595)))
            LangText::setLangStringById(at<eng::ui::Text>(sale, 66), 416);
        // The bought chest is added to this node for its flight, so the flight's end point is
        // computed in this node's space.
        if (r == 1)
            carrier_ = seaside_ ? row : at<eng::Node>(panel, 6776);
        if (r > 3)
            continue;
        eng::Node* infoRow = seaside_ ? eng::ui::child<eng::Node>(items, getTableString(719) + std::to_string(r)) : row;
        eng::Node* infoHolder = seaside_ ? infoRow : at<eng::Node>(at<eng::Node>(at<eng::Node>(row, 719), 170), 41);
        // Info tags must avoid the buy tags and the discount button's 7. The seaside store has 4
        // to 6 free, but the other one uses them for ruby packs and takes 8 to 10, so row 2 gets 5
        // or 9.
        bind(at<eng::ui::Button>(infoHolder, 10), seaside_ ? 3 + r : 7 + r);
        if (seaside_)
            if (eng::Node* sale = eng::ui::findChild(infoRow, getTableString(6595)))
                LangText::setLangStringById(at<eng::ui::Text>(sale, 66), 416);
    }
    chestCount_ = at<eng::ui::Text>(at<eng::Node>(at<eng::Node>(panel, 6578), 6590), 254);
    target_ = chestCount_;
    updateView();
    // The tick also reaches getSecondsLeft(), so a new discount window can begin while the popup
    // stays open.
    schedule([this](float) { updateView(); }, 1.0f, "merge_store_tick");
    eng::Notifications::instance().addObserver(this, ItemMergeChest::kChangedNotification, [this] { updateView(); });
    return true;
}

// The discount node and button 7 show only while time is left, and the node for no discount shows
// exactly when they do not. Missing nodes are skipped.
void LayerMergeStore::updateView()
{
    if (chestCount_ != nullptr)
        chestCount_->setText("x" + std::to_string(ItemMergeChest::shownCount(0)));
    const int left = getSecondsLeft();
    if (countdown_ != nullptr)
        countdown_->setText(formatTime(left));
    const bool running = left > 0;
    if (discount_ != nullptr)
        discount_->setVisible(running);
    if (eng::ui::Button* b = button(7))
        b->setVisible(running);
    if (noDiscount_ != nullptr)
        noDiscount_->setVisible(!running);
}

void LayerMergeStore::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Once closing has begun, further presses are dropped, so the popup cannot close twice or sell
    // anything on its way out.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    const int tag = widget->tag();
    if (tag == 0)
    {
        closing_ = true;
        playSound("twostoryOnto_cra_equality");
        closePopupLayout(this, timeline_.get(), false);
        return;
    }
    playSound("twostoryOnto_htt_zoo");
    if (tag == 1)
    {
        buyChest();
        return;
    }
    if (tag == 2 || tag == 3 || tag == 7)
    {
        // Tags 2 and 3 send 73 and 74, and the discounted pack on tag 7 sends 75.
        sendJavaMessage(tag == 7 ? 75 : 71 + tag);
        return;
    }
    // Tags 4 to 6 are info buttons in the seaside store but ruby packs in the other, so the flag
    // is tested along with the tag. Both ranges map to rows 1 to 3.
    if (seaside_ ? (tag >= 4 && tag <= 6) : (tag >= 8 && tag <= 10))
    {
        showTip(widget, seaside_ ? tag - 3 : tag - 7);
        return;
    }
    // Ruby packs 4, 5 and 6 send 147, 148 and 149.
    if (!seaside_ && tag >= 4 && tag <= 6)
        sendJavaMessage(tag + 143);
}

void LayerMergeStore::showTip(eng::ui::Widget* info, int row)
{
    eng::Node* holder = info->parent();
    if (holder == nullptr)
        return;
    const std::string name = getTableString(kTipName);
    // The bubble is stored under a fixed name in the info button's parent, so a second press
    // reuses it instead of stacking another.
    auto* bubble = dynamic_cast<ItemMergeTipsBubble*>(holder->childByName(name));
    if (bubble == nullptr)
    {
        bubble = ItemMergeTipsBubble::create();
        bubble->setPosition(0, 175);
        holder->addChild(bubble, 1, name);
    }
    bubble->showCall(LangText::getStringById(416 + row));
}

// Exactly 4,000 coins are enough. With fewer, nothing is charged and the coin store is asked for
// instead.
void LayerMergeStore::buyChest()
{
    if (NodeCoins::count() < kChestPrice)
    {
        eng::Notifications::instance().post("show_coins_store");
        return;
    }
    playSound("twostoryOnto_com_persistence");
    {
        // The coins and the chest they buy reach the store together; the chest shows as it lands.
        eng::KeyValueStore::Batch batch;
        NodeCoins::addCoins(-kChestPrice);
        // The hold comes before the chest is added, so the count on screen need not rise before
        // the flight ends. The kind is the first argument here but the second in addChests().
        ItemMergeChest::holdBack(0, 1);
        ItemMergeChest::addChests(1, 0);
        batch.commit();
    }
    eng::Node* carrier = carrier_ != nullptr ? carrier_ : this;
    eng::ui::LayoutRoot* chest = eng::ui::LayoutLoader::load(getTableString(kChestLayout));
    chest->setScale(0.5f);
    if (eng::ui::Timeline* t = chest->runTimeline())
        t->gotoFrameAndPause(1);
    carrier->addChild(chest, 5);
    // Runs at the end of the flight and releases the same kind and number that holdBack() took
    // above.
    const auto landed = FlyingGrant::attach(chest, [] { ItemMergeChest::showLanded(0, 1); });
    eng::Vec2 to{0, 0};
    if (target_ != nullptr)
    {
        // The end point is given relative to the count label, then converted through world space
        // into the carrier's space, where the chest moves.
        const eng::Vec2 local = seaside_ ? eng::Vec2{30, 80} : eng::Vec2{25, 80};
        to = carrier->toNode(target_->toWorld(local));
    }
    if (seaside_)
    {
        // The two scalings last 0.8 + 0.45 = 1.25 seconds, as long as the jump.
        chest->runAction(eng::seq(eng::spawn(eng::jumpTo(1.25f, to, 200.0f, 1),
                                             eng::seq(eng::scaleTo(0.8f, 0.4f), eng::scaleTo(0.45f, 0.1f))),
                                  eng::callFunc(landed), eng::removeSelf()));
        return;
    }
    if (eng::Node* price = eng::ui::findChild(eng::ui::findChild(chest, getTableString(170)), getTableString(41)))
        if (eng::Node* text = eng::ui::findChild(price, "Text"))
            text->setVisible(false);
    to = {to.x - 3.0f, to.y - 15.0f};
    // The landing is reported before the chest removes itself. The effect is played on the
    // carrier, since the chest is gone one step later.
    chest->runAction(eng::seq(
        eng::spawn(eng::jumpTo(0.9f, to, 300.0f, 1), eng::seq(eng::scaleTo(0.8f, 0.4f), eng::scaleTo(0.2f, 0.1f))),
        eng::callFunc(landed),
        eng::callFunc([carrier, to]
                      { playCsbEffect(carrier, "configuration/LayerMergeStoreChestAddEffect.csb", to, 30, 0.0f); }),
        eng::removeSelf()));
}
