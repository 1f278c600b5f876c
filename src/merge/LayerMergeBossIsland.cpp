/*
 * Runs a reward track on which a stored drop count opens tiers, each with a paid reward and some
 * with a free one, along with the popups that sell the paid lane and explain the rules. The
 * lasting state is four MergeConfig values: the drops, the paid flag and one claimed count per
 * lane; how many tiers are open is worked out from the drops each time. init() builds the rows
 * once, and updateView() repaints them from those values. claim() pays what is open, moves the
 * claimed counts and repaints. The offer popup reads the same tables and only sends the purchase
 * request.
 */
#include "src/merge/LayerMergeBossIsland.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/LayerRewardItems.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"

#include "engine/actions/Actions.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using merge_ui::at;
using merge_ui::setShown;

namespace
{
constexpr int kOfferEntry = 583;
constexpr int kBossProductCode = 146;

// Lets the reward tables below be written as plain numbers; each is converted with toGameItem().
constexpr std::array<GameItem, LayerMergeBossIsland::kTiers> items(std::array<int, LayerMergeBossIsland::kTiers> v)
{
    std::array<GameItem, LayerMergeBossIsland::kTiers> out{};
    for (size_t i = 0; i < v.size(); ++i)
        out[i] = toGameItem(v[i]);
    return out;
}

// The index is not checked, so tier must lie in 0..kTiers-1. Tiers written as -1 in the free table
// also have count 0, so the count test alone already turns them down.
bool hasFreeReward(int tier)
{
    return LayerMergeBossIsland::noramlRewards[size_t(tier)] != GameItem::None &&
           LayerMergeBossIsland::noramlRewardsCount[size_t(tier)] > 0;
}

/// The reward's icon, scaled to half, in the slot's child 6441.
void addRewardIcon(eng::Node* slot, GameItem item, int count)
{
    if (slot == nullptr || item == GameItem::None)
        return;
    if (eng::Node* icon = GameItemStore::getNode(item, count, 5, false))
    {
        icon->setScale(0.5f);
        at<eng::Node>(slot, 6441)->addChild(icon);
    }
}
} // namespace

// Index i means the same tier in this table and the four reward tables. The values must rise,
// because getTierIndex() uses the number of thresholds met as the index of the first closed tier.
const std::array<int, LayerMergeBossIsland::kTiers> LayerMergeBossIsland::dropsNeeded = {
    10,  20,  30,  40,  50,  70,  90,  110, 125, 140, 155, 170, 185,
    200, 220, 240, 260, 280, 300, 320, 340, 360, 390, 420, 450};
const std::array<GameItem, LayerMergeBossIsland::kTiers> LayerMergeBossIsland::noramlRewards =
    items({45, -1, 11, -1, 38, -1, 11, -1, 42, -1, 11, -1, 49, -1, 11, -1, 38, -1, 11, -1, 43, -1, 11, -1, 45});
const std::array<int, LayerMergeBossIsland::kTiers> LayerMergeBossIsland::noramlRewardsCount = {
    3, 0, 3000, 0, 1, 0, 3000, 0, 1, 0, 3000, 0, 1, 0, 3000, 0, 1, 0, 3000, 0, 1, 0, 3000, 0, 3};
// Every tier has a paid reward, which is why the paid lane needs no counterpart to
// hasFreeReward().
const std::array<GameItem, LayerMergeBossIsland::kTiers> LayerMergeBossIsland::vipRewards =
    items({47, 46, 11, 45, 39, 45, 11, 35, 43, 45, 11, 35, 46, 45, 11, 45, 39, 45, 11, 35, 43, 45, 11, 45, 47});
const std::array<int, LayerMergeBossIsland::kTiers> LayerMergeBossIsland::vipRewardsCount = {
    1, 1, 10000, 1, 1, 1, 10000, 1, 1, 1, 10000, 1, 1, 1, 10000, 1, 1, 1, 10000, 1, 1, 1, 10000, 1, 1};

LayerMergeBossIsland* LayerMergeBossIsland::create()
{
    return eng::makeObject<LayerMergeBossIsland>();
}

bool LayerMergeBossIsland::isVip()
{
    return MergeConfig::get(EMergeConfig::BossVip) > 0;
}

void LayerMergeBossIsland::setVip()
{
    MergeConfig::set(EMergeConfig::BossVip, 1);
}

// A negative stored value counts as no drops.
int LayerMergeBossIsland::getDrops()
{
    return std::max(0, MergeConfig::get(EMergeConfig::BossDrops));
}

// Gives the number of open tiers, so tier i is open when i is below it. 95 drops meet 10, 20, 30,
// 40, 50, 70 and 90 and give 7; fewer than 10 give 0, and 450 or more open the whole track.
int LayerMergeBossIsland::getTierIndex()
{
    const int drops = getDrops();
    return int(std::count_if(dropsNeeded.begin(), dropsNeeded.end(), [drops](int need) { return need <= drops; }));
}

// Claimed tiers form an unbroken run from tier 0, so one count describes the lane. The clamp keeps
// a stored value outside the range from becoming a bad index.
int LayerMergeBossIsland::getFreeClaimed()
{
    return std::clamp(MergeConfig::get(EMergeConfig::BossFreeClaimed), 0, kTiers);
}

int LayerMergeBossIsland::getPaidClaimed()
{
    return std::clamp(MergeConfig::get(EMergeConfig::BossPaidClaimed), 0, kTiers);
}

// Open tiers with an empty free slot do not count. With 20 drops and one free tier claimed, only
// tier 1 remains and its free slot is empty, so the answer rests on the paid lane. countPaid
// includes that lane even before it is bought.
bool LayerMergeBossIsland::hasUnclaimedReward(bool countPaid)
{
    const int c = getTierIndex();
    for (int i = getFreeClaimed(); i < c; ++i)
        if (hasFreeReward(i))
            return true;
    return getPaidClaimed() < c && (countPaid || isVip());
}

bool LayerMergeBossIsland::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6429), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    LangText::setLangString(at<eng::ui::Text>(at<eng::Node>(panel, 3283), 411), merge_ui::text(2));
    merge_ui::setTitleText(panel, merge_ui::text(55));

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    const auto bind = [this, &handler](eng::ui::Button* b, int tag)
    {
        // The tag doubles as the index into buttons_ and as the case in onButton(), so the three
        // must stay in step.
        buttons_[size_t(tag)] = b;
        farm_popup::wire(b, tag, handler);
    };
    buttons_[0] = merge_ui::bindCloseButton(panel, handler);
    bind(at<eng::ui::Button>(panel, 416), 1);
    bind(at<eng::ui::Button>(panel, 419), 2);
    bind(at<eng::ui::Button>(at<eng::Node>(panel, 418), 419), 3);
    bind(at<eng::ui::Button>(panel, 51), 4);
    for (int tag = 1; tag <= 3; ++tag)
    {
        UiTheme::updateButton85Theme(buttons_[size_t(tag)]);
        if (buttons_[size_t(tag)] != nullptr)
        {
            auto* label = eng::ui::child<eng::ui::Text>(buttons_[size_t(tag)], "Text");
            LangText::setLangString(label, merge_ui::text(tag == 1 ? 58 : 59));
            // Kept because updateView() changes this label once the paid lane is owned.
            if (tag == 1)
                claimLabel_ = label;
        }
    }

    auto* scroll = at<eng::ui::ScrollPanel>(panel, 426);
    if (scroll != nullptr)
        scroll->setScrollBarVisible(false);
    marker_ = at<eng::Node>(scroll, 6435);
    for (int i = 0; i < kTiers; ++i)
    {
        Row& r = rows_[size_t(i)];
        // Rows are found by name, Item_0 upwards, so the layout's numbering must follow the tier
        // order.
        eng::Node* item = eng::ui::child<eng::Node>(scroll, "Item_" + std::to_string(i));
        eng::Node* body = at<eng::Node>(item, 6438);
        r.freeSlot = at<eng::Node>(body, 4297);
        eng::Node* paidSlot = at<eng::Node>(body, 424);
        addRewardIcon(r.freeSlot, noramlRewards[size_t(i)], noramlRewardsCount[size_t(i)]);
        addRewardIcon(paidSlot, vipRewards[size_t(i)], vipRewardsCount[size_t(i)]);
        // A tier without a free reward hides its slot, together with the cover and tick inside it.
        setShown(r.freeSlot, hasFreeReward(i));
        r.freeCover = at<eng::Node>(r.freeSlot, 428);
        r.freeTick = at<eng::Node>(r.freeSlot, 431);
        r.paidCover = at<eng::Node>(paidSlot, 428);
        r.paidTick = at<eng::Node>(paidSlot, 431);
        r.glow = at<eng::Node>(body, 3105);
        if (auto* need = at<eng::ui::Text>(at<eng::Node>(body, 433), 434))
            need->setText(std::to_string(dropsNeeded[size_t(i)]));
        // Each row has a timeline of its own, held at frame 0 until updateView() sets it looping.
        r.timeline = eng::ui::LayoutLoader::loadTimeline(getTableString(6448));
        if (r.timeline && item != nullptr)
        {
            item->runAction(r.timeline.get());
            r.timeline->gotoFrameAndPause(0);
        }
    }
    light_ = at<eng::Node>(panel, 6451);
    if (light_ != nullptr)
        light_->runAction(eng::repeatForever(eng::rotateBy(3.0f, 360.0f)));
    countdown_ = at<eng::ui::Text>(at<eng::Node>(panel, 6460), 679);
    dropCount_ = at<eng::ui::Text>(at<eng::Node>(panel, 6462), 6463);

    const int c = getTierIndex();
    // Opens the scroll three tiers short of the open count. With 13 open tiers k is 10, and 10 of
    // 25 gives 40 percent; with up to three open it starts at the left edge.
    const int k = c > 2 ? c - 3 : 0;
    if (scroll != nullptr)
        scroll->scrollToPercentHorizontal(float(int(float(k) / float(kTiers) * 100.0f)), 1.0f, true);
    // Fills the view at once, countdown included; the timer alone would leave the countdown unset
    // for its first second.
    updateView();
    schedule([this](float) { tick(); }, 1.0f, "merge_boss_tick");
    return true;
}

void LayerMergeBossIsland::tick()
{
    // Clamped so that a finished event shows zero and no negative time.
    if (countdown_ != nullptr)
        countdown_->setText(formatTimeLong(std::max(0, LayerMergeEntry::getSecondsLeft())));
}

// Repaints from the stored values alone and can be called at any time after init(). With c = 5, a
// = 2 and no paid lane, tiers 0 and 1 are ticked, 2 and 4 glow, 3 has no free reward to glow for,
// free covers start at 5 and each paid slot stays covered.
void LayerMergeBossIsland::updateView()
{
    const int c = getTierIndex();
    const int a = getFreeClaimed();
    const int v = getPaidClaimed();
    const bool paid = isVip();
    if (marker_ != nullptr)
    {
        // The position is cut to a whole number: four open tiers give 4 * 126.66 - 5 = 501.64, so
        // 501. The marker is hidden when no tier or the whole track is open, as there is no border
        // to mark.
        marker_->setPositionX(float(int(float(c) * 126.66f - 5.0f)));
        marker_->setVisible(c > 0 && c < kTiers);
    }
    if (eng::ui::Button* claimButton = buttons_[1])
    {
        // Passing false leaves out paid rewards that are not bought, so the button is enabled only
        // when claim() has something to pay.
        claimButton->setEnabled(hasUnclaimedReward(false));
        if (paid)
        {
            // With the two purchase buttons hidden below, the claim button takes a new place and a
            // new label.
            claimButton->setPositionX(568);
            LangText::setLangString(claimLabel_, merge_ui::text(59));
        }
    }
    setShown(buttons_[2], !paid);
    setShown(buttons_[3], !paid);
    setShown(light_, paid);
    for (int i = 0; i < kTiers; ++i)
    {
        Row& r = rows_[size_t(i)];
        setShown(r.freeCover, i >= c);
        setShown(r.freeTick, i < a);
        setShown(r.glow, a <= i && i < c && hasFreeReward(i));
        setShown(r.paidTick, i < c && i < v && paid);
        setShown(r.paidCover, i >= c || !paid);
        // Open, unclaimed rows loop frames 0 to 86, and claimed ones rest at frame 0. A row that
        // is looping already is left alone, or each repaint would restart its animation.
        if (i < c && r.timeline)
        {
            if (i < a)
                r.timeline->gotoFrameAndPause(0);
            else if (!r.timeline->isLooping())
                r.timeline->play(0, 86, true);
        }
    }
    tick();
    if (dropCount_ != nullptr)
        dropCount_->setText(std::to_string(getDrops()));
}

// Pays both lanes in one go and returns whether there was anything to pay. With 30 drops, nothing
// claimed and the paid lane owned, three tiers give five entries: three paid ones and the free
// ones of tiers 0 and 2.
bool LayerMergeBossIsland::claim()
{
    const int c = getTierIndex();
    const int freeClaimed = getFreeClaimed();
    const int paidClaimed = getPaidClaimed();
    const bool paid = isVip();
    std::vector<std::pair<GameItem, int>> rewards;
    // Starts at 0 because the lanes may have been claimed to different points; each has its own
    // lower bound inside.
    for (int i = 0; i < c; ++i)
    {
        if (paid && i >= paidClaimed)
            rewards.emplace_back(vipRewards[size_t(i)], vipRewardsCount[size_t(i)]);
        if (i >= freeClaimed && hasFreeReward(i))
            rewards.emplace_back(noramlRewards[size_t(i)], noramlRewardsCount[size_t(i)]);
    }
    const bool any = !rewards.empty();
    {
        // The claimed counts and the rewards they pay reach the store together.
        eng::KeyValueStore::Batch batch;
        // The paid count moves only for an owner, so tiers passed before the purchase are still
        // paid after it. Comparing with c first means a count is never lowered.
        if (paid && paidClaimed < c)
            MergeConfig::set(EMergeConfig::BossPaidClaimed, c);
        // Moves past open tiers with an empty free slot too, even when no reward results.
        if (freeClaimed < c)
            MergeConfig::set(EMergeConfig::BossFreeClaimed, c);
        if (any)
        {
            LayerRewardItems* popup = LayerRewardItems::create();
            for (const auto& [item, count] : rewards)
                popup->addItem(item, count);
            // The popup is added beside this one, or inside it when there is no parent, and is
            // shown before the commit so that its rewards share the batch with the counts.
            eng::Node* host = parent() != nullptr ? parent() : this;
            host->addChild(popup, 3);
            popup->show();
        }
        batch.commit();
    }
    MergeConfig::change(EMergeConfig::BossDrops, 0);
    updateView();
    return any;
}

void LayerMergeBossIsland::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Once closing has begun, further presses are ignored, so the close animation cannot be
    // started twice.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    eng::Node* host = parent() != nullptr ? parent() : this;
    switch (widget->tag())
    {
    case 0:
        closing_ = true;
        closePopupLayout(this, timeline_.get(), true);
        break;
    case 1:
        claim();
        break;
    case 2:
    case 3:
        // Both purchase buttons lead here. The lookup and the add below use the same name, which
        // keeps a second offer from stacking on the first.
        if (isVip() || host->childByName(getTableString(kOfferEntry)) != nullptr)
            break;
        host->addChild(LayerMergeBossOffer::create(), 0, getTableString(kOfferEntry));
        playSound("twostoryOnto_htt_zoo");
        break;
    case 4:
        if (host->childByName(kHelpName) == nullptr)
            host->addChild(LayerMergeBossHelp::create(), 0, kHelpName);
        playSound("twostoryOnto_htt_zoo");
        break;
    default:
        break;
    }
}

LayerMergeBossOffer* LayerMergeBossOffer::create()
{
    return eng::makeObject<LayerMergeBossOffer>();
}

bool LayerMergeBossOffer::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6464), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    LangText::setLangString(at<eng::ui::Text>(panel, 111), merge_ui::text(74));
    LangText::setLangString(at<eng::ui::Text>(panel, 152), merge_ui::text(73));
    LangText::setLangString(at<eng::ui::Text>(panel, 89), merge_ui::text(72));
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    merge_ui::bindCloseButton(panel, handler);
    buy_ = at<eng::ui::Button>(panel, 3311);
    farm_popup::wire(buy_, 1, handler);
    UiTheme::updateButton85Theme(buy_);
    if (buy_ != nullptr)
        LangText::setLangString(eng::ui::child<eng::ui::Text>(buy_, "Text"), merge_ui::text(75) + " $9.99");

    auto* scroll = at<eng::ui::ScrollPanel>(panel, 426);
    // Only open tiers are shown, so the offer lists what a purchase would make claimable right
    // away.
    const int c = LayerMergeBossIsland::getTierIndex();
    if (scroll != nullptr)
    {
        scroll->setScrollBarVisible(false);
        // From seven tiers on, the scroll area grows with the count: 10 tiers give a width of
        // 1193.9.
        if (c > 6)
            scroll->setInnerSize({float(c) * 119.39f, scroll->innerSize().height});
    }
    for (int i = 0; i < LayerMergeBossIsland::kTiers; ++i)
    {
        eng::Node* cell = eng::ui::child<eng::Node>(scroll, "Item_" + std::to_string(i));
        cells_[size_t(i)] = cell;
        if (cell == nullptr)
            continue;
        if (eng::Node* icon = GameItemStore::getNode(LayerMergeBossIsland::vipRewards[size_t(i)],
                                                     LayerMergeBossIsland::vipRewardsCount[size_t(i)], 5, false))
        {
            icon->setPosition(50, 54);
            icon->setScale(0.5f);
            // The icon is halved, so its label is enlarged to end at 0.75 of its normal size and
            // stay readable.
            if (eng::Node* label = eng::ui::findChild(icon, "Text"))
                label->setScale(1.5f);
            cell->addChild(icon);
        }
        cell->setVisible(i < c);
        // Up to five cells are centred on x = 325, 120 apart: three tiers stand at 205, 325 and
        // 445. Six or more keep the positions from the layout.
        if (c <= 5)
            cell->setPositionX(325.0f + 120.0f * float(i) - (120.0f * float(c) - 120.0f) / 2.0f);
    }
    return true;
}

void LayerMergeBossOffer::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    if (widget->tag() == 1)
    {
        // Only asks the platform side for the purchase. The paid flag is not set here and the
        // popup stays open.
        sendJavaMessage(kBossProductCode);
        return;
    }
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}

LayerMergeBossHelp* LayerMergeBossHelp::create()
{
    return eng::makeObject<LayerMergeBossHelp>();
}

bool LayerMergeBossHelp::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6482), 0, 120, 170, "twostoryOnto_cra_equality");
    timeline_ = parts.timeline;
    // The panel is looked up from the root here, unlike in the two popups above, which use
    // parts.panel.
    eng::Node* panel = at<eng::Node>(parts.root, 41);
    merge_ui::setTitle(panel, 409);
    // Texts 76 to 78 go into children 152 to 154, so both ranges must stay consecutive.
    for (int k = 0; k < 3; ++k)
    {
        std::string text = merge_ui::text(76 + k);
        setLangStringWrapped(at<eng::ui::Text>(panel, 152 + k), text, 2);
    }
    merge_ui::bindCloseButton(panel, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerMergeBossHelp::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    playSound("twostoryOnto_cra_equality");
    // Frames 120 to 140 are the closing part. The delay below is timed separately at a third of a
    // second, which fits 20 frames at 60 per second; change one with the other.
    if (timeline_)
        timeline_->play(120, 140, false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc(
                                                    [this]
                                                    {
                                                        // With a board open, closing the help leads on to
                                                        // the merge guide; without one the popup just goes.
                                                        if (LayerMergeBoard* board = LayerMergeBoard::instance)
                                                            board->showMergeGuide();
                                                        // Comes last because removal may release this popup,
                                                        // after which its members must not be touched.
                                                        removeFromParent();
                                                    })));
}
