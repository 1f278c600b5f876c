/*
 * Shows the open-box quest pass, a ten-tier track with a normal and a VIP reward per tier, and
 * lets the player claim or go on to buy. Progress lives in LayerOpenBoxEvent; the page keeps
 * copies that updateView() refreshes, and both drawing and button handling work from them. A tap
 * goes through onButton() to claim(), which collects rewards into a popup within one storage batch
 * and then redraws. The pass state runs from 0 to 4: 1 and 3 are bought cycles, 0 and 2 wait for a
 * purchase, and 4 is finished.
 */
#include "src/events/LayerOpenBoxQuestPass.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/LayerRewardItems.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/TimelineSupport.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/events/LayerOpenBoxQuestPassBuy.h"
#include "src/events/LayerOpenBoxQuestPassHelp.h"
#include "src/core/MiniGamePopup.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace
{

using B = LayerOpenBoxEvent;

// Entries for finding the layout's nodes. kMarker and kIconHolder share the number 428 but are
// looked up under different parents, the list and a reward slot, so they do not clash.
enum Entry : int
{
    kPanel = 41,
    kPanelA = 407,
    kInner = 42,
    kTierPanel = 409,
    kPanelB = 44,
    kCaption = 411,
    kClose = 50,
    kHelp = 51,
    kTitleImage = 90,
    kTitleText = 89,
    kNormalClaim = 416,
    kVipClaim = 417,
    kBuy = 418,
    kPrice = 419,
    kLock = 421,
    kLockTimeline = 423,
    kTierList = 426,
    kFill = 427,
    kMarker = 428,
    kRow = 102,
    kVipSlot = 424,
    kTick = 431,
    kIconHolder = 428,
    kTierNumber = 433,
    kTierNumberText = 434,
    kNormalSlot = 435,
    kGlow = 437,
    kGlowTimeline = 438,
    kRowLock = 422,
};

using timeline_support::timelineOn;

void hold(eng::ui::Timeline* t, int frame)
{
    if (t)
        t->gotoFrameAndPause(frame);
}

// A timeline that is already looping is left alone, so repeated updateView() calls do not make the
// glow jump back to frame 0.
void loop(eng::ui::Timeline* t)
{
    if (t && !(t->isPlaying() && t->isLooping()))
        t->play(0, 130, true);
}

// Puts the reward's icon into the slot's holder and returns the holder even when there is no icon,
// so the caller can still search it for the count text.
eng::Node* tierIcon(eng::Node* slot, GameItem item, int count)
{
    eng::Node* holder = tableChild<eng::Node>(slot, kIconHolder);
    eng::Node* icon = GameItemStore::getNode(item, count, -33, false);
    if (!icon)
        return holder;
    icon->setScale(0.52f);
    icon->setPosition(59.5f, 90);
    holder->addChild(icon);
    return holder;
}

} // namespace

std::string LayerOpenBoxQuestPass::getNormalIconName(int kind, int state)
{
    // The pass state picks the artwork column: 2 and 3 (second cycle) use column 1, 4 uses column
    // 2, and anything else, including 0 and 1, uses column 0.
    const int column = state == 2 || state == 3 ? 1 : state == 4 ? 2 : 0;
    static constexpr const char* kBg[3] = {"shape/hide/write/farm_instead.png", "shape/hide/write/farm_scheduler.png",
                                           "shape/hide/write/farm_every.png"};
    static constexpr const char* kTier[3] = {"shape/hide/write/farm_share.png", "shape/hide/write/farm_sad.png",
                                             "shape/hide/write/farm_possible.png"};
    static constexpr const char* kOther[3] = {"shape/hide/write/farm_full.png", "shape/hide/write/farm_iterate.png",
                                              "shape/hide/write/farm_dataset.png"};
    return kind == 3 ? kBg[column] : kind == 2 ? kTier[column] : kOther[column];
}

std::string LayerOpenBoxQuestPass::getVipIconName(int kind, int state)
{
    const int column = state == 2 || state == 3 ? 1 : state == 4 ? 2 : 0;
    static constexpr const char* kTier[3] = {"shape/hide/write/farm_team.png", "shape/hide/write/farm_begin.png",
                                             "shape/hide/write/farm_ebco.png"};
    static constexpr const char* kOther[3] = {"shape/hide/write/farm_high.png", "shape/hide/write/farm_bounds.png",
                                              "shape/hide/write/farm_way.png"};
    return kind == 2 ? kTier[column] : kOther[column];
}

// Moves the list left as points grow. Up to 3 points it stays at 0; 4 points give 422 - 560 = -138
// and 7 give -558; from 8 on it rests at -730.
float LayerOpenBoxQuestPass::scrollX(int points)
{
    if (points <= 3)
        return 0;
    if (points <= 7)
        return 422.0f - 140.0f * float(points);
    return -730;
}

LayerOpenBoxQuestPass::Claim LayerOpenBoxQuestPass::claimNormal(LayerRewardItems* popup)
{
    Claim out;
    const int points = B::getBoxProgress();
    // Starts at the first unclaimed tier and stops at the points or the last tier. With 2 claimed
    // and 5 points, tier indexes 2, 3 and 4 are added.
    for (int i = std::max(B::getNormalClaimed(), 0); i < kTiers && i < points; ++i)
    {
        popup->addItem(B::normalRewards[i], B::normalRewardsCount[i]);
        ++out.items;
    }
    if (out.items > 0)
        B::setNormalClaimed(points);
    out.stateAfter = B::getPassState();
    return out;
}

// Claims both rows for a bought pass; the state is not checked here, so callers must do that, as
// onButton() does. Each row keeps its own count, because normal rewards may have been claimed
// before the purchase. With 5 points, no VIP and 3 normal claims, it adds five VIP and two normal
// rewards, 7 items in all.
LayerOpenBoxQuestPass::Claim LayerOpenBoxQuestPass::claimBoth(LayerRewardItems* popup)
{
    Claim out;
    const int state = B::getPassState();
    const int points = B::getBoxProgress();
    // The second bought cycle pays double VIP amounts; normal rewards are never doubled.
    const int factor = state == 3 ? 2 : 1;
    for (int i = 0; i < kTiers; ++i)
    {
        if (B::getVipClaimed() <= i && i < points)
        {
            popup->addItem(B::vipRewards[i], B::vipRewardsCount[i] * factor);
            B::setVipClaimed(i + 1);
            ++out.items;
        }
        if (B::getNormalClaimed() <= i && i < points)
        {
            popup->addItem(B::normalRewards[i], B::normalRewardsCount[i]);
            B::setNormalClaimed(i + 1);
            ++out.items;
        }
    }
    // A cycle ends only on a claim that added something and brought the VIP count to the last
    // tier. From state 1 the counts return to 0 so that the same tiers can be earned again; from
    // state 3 they stay, because no further cycle follows.
    if (out.items > 0 && B::getVipClaimed() == kTiers)
    {
        if (state == 1)
        {
            // The first cycle is done: its ten points are spent and the second cycle opens.
            B::addBoxProgress(-kTiers);
            B::setVipClaimed(0);
            B::setNormalClaimed(0);
            B::setBought(2);
        }
        else if (state == 3)
            B::setBought(4);
    }
    // Read after the possible change of cycle, so the caller sees the new state and not the one
    // the claim started in.
    out.stateAfter = B::getPassState();
    return out;
}

LayerOpenBoxQuestPass* LayerOpenBoxQuestPass::create()
{
    return eng::makeObject<LayerOpenBoxQuestPass>();
}

eng::ui::Button* LayerOpenBoxQuestPass::button(int tag) const
{
    // A tag outside the button list gives null instead of an invalid access.
    return tag >= 0 && tag < int(buttons_.size()) ? buttons_[size_t(tag)] : nullptr;
}

eng::ui::Text* LayerOpenBoxQuestPass::vipCount(int tier) const
{
    return tier >= 0 && tier < kTiers ? vipCounts_[size_t(tier)] : nullptr;
}

bool LayerOpenBoxQuestPass::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), "OpenBoxQuestPassRoot", 0, 20, 220);
    timeline_ = parts.timeline;
    eng::Node* panel = tableChild<eng::Node>(parts.root, kPanel);
    background_ = child<eng::Sprite>(panel, "bg_2");
    panels_[0] = tableChild<eng::Sprite>(panel, kPanelA);
    panels_[1] = tableChild<eng::Sprite>(panel, kPanelB);
    LangText::setLangStringById(tableChild<eng::ui::Text>(panel, kCaption), 322);
    showTitlePair(panel, kTitleImage, kTitleText, LangText::getString(B::kTextFile, 21));

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    // The position in this array becomes the button's tag and its index in buttons_. onButton()
    // and updateView() use those numbers directly, so reordering the array means changing both.
    static constexpr int kButtons[5] = {kClose, kHelp, kNormalClaim, kVipClaim, kBuy};
    for (int tag = 0; tag < 5; ++tag)
    {
        eng::ui::Button* b = tableChild<eng::ui::Button>(panel, kButtons[tag]);
        b->setTag(tag);
        b->setTouchCallback(handler);
        buttons_[size_t(tag)] = b;
    }
    UiTheme::updateButtonCloseTheme(buttons_[0]);
    price_ = tableChild<eng::ui::Text>(buttons_[4], kPrice);
    eng::Node* lock = tableChild<eng::Node>(panel, kLock);
    lockTimeline_ = timelineOn(lock, kLockTimeline);
    hold(lockTimeline_.get(), 45);

    eng::Node* tiers = tableChild<eng::Node>(panel, kTierPanel);
    list_ = tableChild<eng::Node>(tiers, kTierList);
    fill_ = tableChild<eng::Node>(list_, kFill);
    marker_ = tableChild<eng::Node>(list_, kMarker);
    for (int i = 0; i < kTiers; ++i)
    {
        eng::Node* row = child<eng::Node>(list_, getTableString(kRow) + std::to_string(i + 1));
        eng::Node* vip = tableChild<eng::Node>(row, kVipSlot);
        vipSlots_[size_t(i)] = vip;
        vipTicks_[size_t(i)] = tableChild<eng::Node>(vip, kTick);
        vipLocks_[size_t(i)] = tableChild<eng::Node>(vip, kRowLock);
        eng::Node* holder = tierIcon(vip, B::vipRewards[i], B::vipRewardsCount[i]);
        vipCounts_[size_t(i)] = child<eng::ui::Text>(holder, "count");
        tableChild<eng::ui::Text>(tableChild<eng::Node>(row, kTierNumber), kTierNumberText)
            ->setText(std::to_string(i + 1));
        eng::Node* normal = tableChild<eng::Node>(row, kNormalSlot);
        normalSlots_[size_t(i)] = normal;
        normalTicks_[size_t(i)] = tableChild<eng::Node>(normal, kTick);
        tierIcon(normal, B::normalRewards[i], B::normalRewardsCount[i]);
        vipGlows_[size_t(i)] = timelineOn(tableChild<eng::Node>(vip, kGlow), kGlowTimeline);
        normalGlows_[size_t(i)] = timelineOn(tableChild<eng::Node>(normal, kGlow), kGlowTimeline);
        hold(vipGlows_[size_t(i)].get(), 45);
        hold(normalGlows_[size_t(i)].get(), 45);
    }
    // Must come after the loops above, since it uses the buttons, slots, ticks and glows they
    // store.
    updateView();
    // A third of a second after opening, the page's timeline goes over to looping frames 20 to
    // 160.
    runAfterDelay(
        this,
        [this]
        {
            if (timeline_)
                timeline_->play(20, 160, true);
        },
        1.0f / 3.0f);
    return true;
}

// Re-reads the stored progress and redraws everything that depends on it. It has to run after any
// change to the pass state, points or claims, because onButton() decides from the cached state_.
void LayerOpenBoxQuestPass::updateView()
{
    state_ = B::getPassState();
    points_ = B::getBoxProgress();
    vipClaimed_ = B::getVipClaimed();
    normalClaimed_ = B::getNormalClaimed();
    // Each claim button is active only while its row's claimed count differs from the points.
    buttons_[2]->setEnabled(points_ != normalClaimed_);
    buttons_[3]->setEnabled(points_ != vipClaimed_);
    const bool bought = state_ == 1 || state_ == 3;
    if (bought)
    {
        if (lockTimeline_ && lockTimeline_->currentFrame() == 45)
            lockTimeline_->play(0, 130, true);
        // With a bought pass one button claims both rows, so the normal button is hidden and this
        // one moves to x 0; otherwise the two share the space.
        buttons_[3]->setPositionX(0);
        buttons_[2]->setVisible(false);
    }
    else
    {
        hold(lockTimeline_.get(), 45);
        buttons_[3]->setPositionX(166.76f);
        buttons_[2]->setVisible(true);
    }
    if (state_ == 4 && vipClaimed_ <= 10)
    {
        buttons_[2]->setVisible(false);
        buttons_[3]->setVisible(false);
    }
    if (points_ <= 0)
    {
        fill_->setVisible(false);
        marker_->setVisible(false);
    }
    else if (points_ < kTiers)
    {
        fill_->setVisible(true);
        marker_->setVisible(true);
        // Each point is 140 units. At 1 point the fill is at -1330 and the marker at 138.22; at 9
        // they are at -210 and 1258.22. A full track puts the fill at 0 and hides the marker.
        fill_->setPositionX(140.0f * float(points_) - 1470.0f);
        marker_->setPositionX(138.22f + 140.0f * float(points_ - 1));
    }
    else
    {
        fill_->setVisible(true);
        fill_->setPositionX(0);
        marker_->setPositionX(1401);
        marker_->setVisible(false);
    }
    list_->setPositionX(scrollX(points_));
    if (auto* bg = dynamic_cast<eng::Sprite*>(background_))
        bg->setPicture(getNormalIconName(3, state_));
    if (auto* a = dynamic_cast<eng::Sprite*>(panels_[0]))
        a->setPicture(getNormalIconName(0, state_));
    if (auto* b = dynamic_cast<eng::Sprite*>(panels_[1]))
        b->setPicture(getVipIconName(0, state_));
    // State 2 is included although claimBoth() doubles only in state 3: before the second purchase
    // the page already shows the amounts it will pay.
    const int factor = state_ == 2 || state_ == 3 ? 2 : 1;
    for (int i = 0; i < kTiers; ++i)
    {
        const size_t k = size_t(i);
        // In the finished state the count texts are left as they are.
        if (state_ != 4)
        {
            const int count = B::vipRewardsCount[i] * factor;
            vipCounts_[k]->setText(B::vipRewards[i] == GameItem::Coins ? LangText::formatThousands(count)
                                                                       : "X" + std::to_string(count));
        }
        // Without a bought pass each VIP slot shows its lock, with no tick or glow. Once bought, a
        // tier is ticked if claimed, glows if the points reach it, and otherwise rests at frame
        // 45. With 2 claimed and 5 points, the first two are ticked and the next three glow.
        if (!bought)
        {
            hold(vipGlows_[k].get(), 45);
            vipLocks_[k]->setVisible(true);
            vipTicks_[k]->setVisible(false);
        }
        else
        {
            vipLocks_[k]->setVisible(false);
            vipTicks_[k]->setVisible(i < vipClaimed_);
            if (i < vipClaimed_)
                hold(vipGlows_[k].get(), 45);
            else if (i < points_)
                loop(vipGlows_[k].get());
            else
                hold(vipGlows_[k].get(), 45);
        }
        normalTicks_[k]->setVisible(i < normalClaimed_);
        if (i < normalClaimed_)
            hold(normalGlows_[k].get(), 45);
        else if (i < points_)
            loop(normalGlows_[k].get());
        else
            hold(normalGlows_[k].get(), 45);
    }
    // Buying is offered only in the two waiting states, and the price text follows which of the
    // two purchases comes next.
    buttons_[4]->setVisible(state_ == 0 || state_ == 2);
    price_->setText(state_ == 2 ? "$4.99" : "$2.99");
}

void LayerOpenBoxQuestPass::openBuy()
{
    // The popup is added beside this page when there is a parent, and under the page itself
    // otherwise. Its name is looked up first, so repeated taps do not stack a second copy.
    eng::Node* host = parent() ? parent() : this;
    const std::string name = getTableString(LayerOpenBoxQuestPassBuy::kNameEntry);
    if (host->childByName(name))
        return;
    if (auto* popup = LayerOpenBoxQuestPassBuy::create())
        host->addChild(popup, 10, name);
}

void LayerOpenBoxQuestPass::claim(bool both)
{
    eng::Node* host = parent() ? parent() : this;
    LayerRewardItems* popup = LayerRewardItems::create();
    if (!popup)
        return;
    host->addChild(popup, 3);
    // The claimed counts and the items reach the store together.
    eng::KeyValueStore::Batch batch;
    const Claim claimed = both ? claimBoth(popup) : claimNormal(popup);
    // With no items neither claim function has stored anything, so the empty popup is removed and
    // the batch is left without a commit.
    if (claimed.items == 0)
    {
        popup->removeFromParent();
        return;
    }
    // Runs while the batch is still open; moving it below the commit would take it out of the
    // shared write.
    popup->show();
    if (!batch.commit())
        ENG_LOGE("open box pass claim could not be written");
    updateView();
}

void LayerOpenBoxQuestPass::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Disabled buttons are ignored here too, which stops repeated taps on close once its case has
    // disabled it.
    if (!popupButtonFeedback(widget, event) || !widget->isEnabled())
        return;
    switch (widget->tag())
    {
    case 0:
        widget->setEnabled(false);
        closeWithFrames(this, timeline_.get(), 180, 200, 1.0f / 3.0f);
        break;
    case 1:
    {
        eng::Node* host = parent() ? parent() : this;
        const std::string name = getTableString(LayerOpenBoxQuestPassHelp::kNameEntry);
        if (!host->childByName(name))
            if (auto* help = LayerOpenBoxQuestPassHelp::create())
                host->addChild(help, 10, name);
        break;
    }
    case 2:
        claim(false);
        break;
    case 3:
        // The VIP claim button doubles as a way to the purchase: in states 0 and 2 it opens the
        // buy popup, and otherwise it claims both rows.
        if (state_ == 0 || state_ == 2)
            openBuy();
        else
            claim(true);
        break;
    case 4:
        if (state_ == 0 || state_ == 2)
            openBuy();
        break;
    default:
        break;
    }
}
