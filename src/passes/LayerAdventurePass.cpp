// The adventure pass layer: the three task slots, the tier bar and the ten tiers with their free
// and VIP rewards, the countdowns, the committed progress played out, the claims, the bonus chest
// and the pass's guide steps.

#include "src/passes/LayerAdventurePass.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayoutNames.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/passes/LayerAdventurePassBuy.h"
#include "src/passes/LayerAdventurePassHelp.h"
#include "src/passes/LayerAdventurePassRewards.h"
#include "src/passes/NodeAdventurePassIcon.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillTo.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <string>

namespace
{
using Pass = LayerAdventurePass;

// String-table entries of the layer.
constexpr int kLayout = 5810;
constexpr int kCloseButton = 50;
constexpr int kHelpButton = 5811;
constexpr int kClaimAllButton = 5812;
constexpr int kVipButton = 5813;
constexpr int kVipButton2 = 5814;
constexpr int kViewButton1 = 5815;
constexpr int kViewButton0 = 5816;
constexpr int kChestButton = 5817;
constexpr int kTaskPanel = 5818;
constexpr int kTaskPrefix = 5819;
constexpr int kTaskLayout = 5820;
constexpr int kTaskIcon = 5821;
constexpr int kTaskText = 5822;
constexpr int kTaskBar = 5823;
constexpr int kTaskCount = 5824;
constexpr int kTaskPoints = 5825;
constexpr int kTaskReward = 5826;
constexpr int kTierScroll = 5827;
constexpr int kTierPrefix = 5828;
constexpr int kTierLayout = 5829;
constexpr int kTierFree = 5830;
constexpr int kTierVip = 5831;
constexpr int kTierPictureA = 5832;
constexpr int kTierPictureB = 5833;
constexpr int kTierBar = 5834;
constexpr int kTierLabel = 5835;
constexpr int kTierNumber = 5836;
constexpr int kOverallBar = 5837;
constexpr int kEventCountdown = 5838;
constexpr int kRefreshCountdown = 5839;
constexpr int kMarker = 5840;
constexpr int kStage1Decor = 5841;
constexpr int kStage2Decor = 5842;
constexpr int kStage2Badge = 5843;
constexpr int kView1Group = 5844;
constexpr int kView0Group = 5845;
constexpr int kVipPanel = 5846;
constexpr int kBuyMarks = 5847;
constexpr int kVipMarks = 5848;
constexpr int kFreeDot = 5849;
constexpr int kVipDot = 5850;
constexpr int kChestCounter = 5851;
constexpr int kEmptyChest = 5852;
constexpr int kChestLayout = 5853;
constexpr int kLabelPrefix = 5854;
constexpr int kRewardCount = 5855;

// Tags pick the handler in onButtonTouched. Tier buttons take a run of ten per track, 6 to 15 for
// the free track and 16 to 25 for the VIP track, so an eleventh free tier would collide with the
// first VIP tag and an eleventh VIP tier with the chest.
enum Tag
{
    kTagClose = 0,
    kTagHelp = 1,
    kTagClaimAll = 2,
    kTagVip = 3,
    kTagView1 = 4,
    kTagView0 = 5,
    kTagFree = 6,
    kTagVipTier = 16,
    kTagChest = 26,
};

constexpr const char* kSpark = "shape/black/lesson/trai_const.plist";
/// Where tier rewards fly to.
constexpr eng::Vec2 kRewardTarget{45, 618};

// Formats the amount under a reward: coins through formatThousands, item ids 7 to 10 as minutes,
// so 15 becomes 15min, and the rest with a leading X, so 3 becomes X3.
std::string countText(GameItem item, int count)
{
    const int id = toInt(item);
    if (item == GameItem::Coins)
        return LangText::formatThousands(count);
    if (id >= 7 && id <= 10)
        return std::to_string(count) + "min";
    return "X" + std::to_string(count);
}

// The guard avoids a division by zero and reads as an empty bar. 3 of 4 gives 75, and 5 of 4 is
// held at 100.
float percentOf(int n, int target)
{
    return target > 0 ? std::clamp(float(n) * 100.0f / float(target), 0.0f, 100.0f) : 0.0f;
}

std::string progressText(int n, int target)
{
    return std::to_string(n) + "/" + std::to_string(target);
}

// A node's position is in its parent's coordinates, so the parent does the conversion; a node
// without one is taken to be in world space already. A missing node yields a fixed point, so
// flights still have a start or an end.
eng::Vec2 worldOf(eng::Node* node)
{
    if (!node)
        return {640, 360};
    return node->parent() ? node->parent()->toWorld(node->position()) : node->position();
}

TutorialGuideLayer* guide()
{
    return TutorialGuideLayer::instance;
}

} // namespace

LayerAdventurePass* LayerAdventurePass::create()
{
    return eng::makeObject<LayerAdventurePass>();
}

LayerAdventurePass::~LayerAdventurePass()
{
    eng::Notifications::instance().removeAllObservers(this);
}

// Finds a button, tags it and routes its touches to onButtonTouched, which tells buttons apart by
// tag alone. Buttons sharing a tag are kept in wiring order, and updateButtons depends on that
// order. A button that is not found gets no entry, so callers must accept null.
eng::ui::Button* LayerAdventurePass::wire(eng::Node* parent, int entry, int tag)
{
    auto* button = eng::ui::child<eng::ui::Button>(parent, getTableString(entry));
    if (!button)
        return nullptr;
    button->setTag(tag);
    button->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    buttons_[tag].push_back(button);
    return button;
}

eng::ui::Button* LayerAdventurePass::button(int tag) const
{
    auto it = buttons_.find(tag);
    return it == buttons_.end() || it->second.empty() ? nullptr : it->second.front();
}

// Reads the stored state, looks up the widgets, fills them and then starts the opening. The order
// matters: wiring comes before code that asks button for a widget, and the first refreshView
// prepares the amounts that startTaskAnimations reads when the opening frames have run.
bool LayerAdventurePass::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    stageIndex_ = stageIndex();
    tierCount_ = getTierCount();
    stageOneFinished_ = isStageOneFinished();
    shownTotal_ = getBarPoints();
    pendingTierPoints_ = 0;

    // A task whose count reached its target is completed and not paid yet: the layer plays it.
    animate_ = NodeAdventurePassIcon::willLayer;
    // Stops at the first finished slot, since one is enough to turn the animation on. A target of
    // 0 is skipped, as a count of 0 would otherwise pass for finished.
    for (int s = 0; s < kSlots && !animate_; ++s)
    {
        const int target = getTaskTarget(s);
        animate_ = target > 0 && (getTaskShownCount(s) >= target || getTaskCount(s) >= target);
    }

    playSound("twostoryOnto_pla_unknown");
    root_ = loadCentredLayout(this, getTableString(kLayout));
    nameLayoutRoot(this, root_);
    timeline_ = root_->runTimeline();
    timeline_->gotoFrameAndPause(0);

    UiTheme::updateButtonCloseTheme(wire(root_, kCloseButton, kTagClose));
    wire(root_, kHelpButton, kTagHelp);
    wire(root_, kClaimAllButton, kTagClaimAll);
    // Both VIP buttons share a tag. updateButtons can hide the one wired first once a VIP owner
    // has nothing left to collect, and disables the second when VIP is owned, so swapping these
    // calls swaps their roles.
    wire(root_, kVipButton, kTagVip);
    wire(root_, kVipButton2, kTagVip);
    wire(root_, kViewButton1, kTagView1);
    wire(root_, kViewButton0, kTagView0);
    wire(root_, kChestButton, kTagChest);
    {
        static constexpr int kFileIds[] = {8, 9, 10, 11, 44, 45, 46};
        static constexpr int kTableIds[] = {131, 132, 143, 249, 256, 322, 360};
        // n runs on through both loops, so the second starts at label 8. The resulting order must
        // match the list in giveLabelsTheirWidgets, which pairs widgets with labels by index.
        size_t n = 0;
        for (int id : kFileIds)
        {
            labels_[n].text = child<eng::ui::Text>(root_, getTableString(kLabelPrefix) + std::to_string(n + 1));
            LangText::setLangString(labels_[n++].text, LangText::getString(kTextFile, id));
        }
        for (int id : kTableIds)
        {
            labels_[n].text = child<eng::ui::Text>(root_, getTableString(kLabelPrefix) + std::to_string(n + 1));
            LangText::setLangStringById(labels_[n++].text, id);
        }
    }

    eventCountdown_ = child<eng::ui::Text>(root_, getTableString(kEventCountdown));
    refreshCountdown_ = child<eng::ui::Text>(root_, getTableString(kRefreshCountdown));
    tierBar_ = child<eng::ui::ProgressBar>(root_, getTableString(kTierBar));
    overallBar_ = child<eng::ui::ProgressBar>(root_, getTableString(kOverallBar));
    tierLabel_ = child<eng::ui::Text>(root_, getTableString(kTierLabel));
    tierNumber_ = child<eng::ui::Text>(root_, getTableString(kTierNumber));
    stage1Decor_ = child<eng::Node>(root_, getTableString(kStage1Decor));
    stage2Decor_ = child<eng::Node>(root_, getTableString(kStage2Decor));
    stage2Badge_ = child<eng::Node>(root_, getTableString(kStage2Badge));
    view1Group_ = child<eng::Node>(root_, getTableString(kView1Group));
    view0Group_ = child<eng::Node>(root_, getTableString(kView0Group));
    vipPanel_ = child<eng::Node>(root_, getTableString(kVipPanel));
    buyMarks_ = child<eng::Node>(root_, getTableString(kBuyMarks));
    vipMarks_ = child<eng::Node>(root_, getTableString(kVipMarks));
    freeDot_ = child<eng::Node>(root_, getTableString(kFreeDot));
    vipDot_ = child<eng::Node>(root_, getTableString(kVipDot));
    chestCounter_ = child<eng::Node>(root_, getTableString(kChestCounter));
    chestCount_ = child<eng::ui::Text>(chestCounter_, "Text");
    emptyChest_ = child<eng::Node>(root_, getTableString(kEmptyChest));
    if (eng::ui::Button* chest = button(kTagChest))
        chestTimeline_ = playNodeTimeline(chest, getTableString(kChestLayout), 0, 0, false);

    taskPanel_ = child<eng::Node>(root_, getTableString(kTaskPanel));
    for (int s = 0; s < kSlots; ++s)
    {
        TaskRow& row = rows_[size_t(s)];
        row.node = child<eng::Node>(taskPanel_, getTableString(kTaskPrefix) + std::to_string(s + 1));
        row.timeline = playNodeTimeline(row.node, getTableString(kTaskLayout), 0, 0, false);
        row.icon = child<eng::Sprite>(row.node, getTableString(kTaskIcon));
        row.text = child<eng::ui::Text>(row.node, getTableString(kTaskText));
        row.bar = child<eng::ui::ProgressBar>(row.node, getTableString(kTaskBar));
        row.count = child<eng::ui::Text>(row.node, getTableString(kTaskCount));
        row.points = child<eng::ui::Text>(row.node, getTableString(kTaskPoints));
        row.reward = child<eng::Node>(row.node, getTableString(kTaskReward));
    }

    tierScroll_ = child<eng::ui::ScrollPanel>(root_, getTableString(kTierScroll));
    eng::Node* tiersParent = tierScroll_ ? static_cast<eng::Node*>(tierScroll_) : root_;
    if (tierScroll_)
    {
        tierScroll_->setDirection(eng::ui::ScrollDirection::Horizontal);
        tierScroll_->setScrollBarVisible(false);
    }
    marker_ = child<eng::Node>(tiersParent, getTableString(kMarker));
    for (int i = 0; i < kTiers; ++i)
    {
        TierColumn& column = tiers_[size_t(i)];
        column.node = child<eng::Node>(tiersParent, getTableString(kTierPrefix) + std::to_string(i + 1));
        column.free = wire(column.node, kTierFree, kTagFree + i);
        column.vip = wire(column.node, kTierVip, kTagVipTier + i);
        column.freeTimeline = playNodeTimeline(column.free, getTableString(kTierLayout), 0, 0, false);
        column.vipTimeline = playNodeTimeline(column.vip, getTableString(kTierLayout), 0, 0, false);
        column.pictureA = child<eng::Sprite>(column.node, getTableString(kTierPictureA));
        column.pictureB = child<eng::Sprite>(column.node, getTableString(kTierPictureB));
    }
    // Rewards go into the cells wired just above, and the labels copy widget pointers by value, so
    // both calls have to follow the lookups; an earlier call would store nulls.
    buildTierRewards();
    giveLabelsTheirWidgets();

    if (eventCountdown_)
        LangText::setLangString(eventCountdown_, formatTime(getSecondsLeft()));
    // A negative time means the current draw has run out. New tasks are drawn before the countdown
    // text and refreshView read the state, so neither shows the expired draw.
    if (getRefreshSecondsLeft() < 0)
        redrawPassTasks();
    if (refreshCountdown_)
        LangText::setLangString(refreshCountdown_, formatTime(getRefreshSecondsLeft()));

    view_ = 1;
    refreshView();
    applyView();
    updateButtons();
    schedule([this](float dt) { onTick(dt); }, 1.0f, "adventure_tick");
    // A tap on the guide's catcher goes on with the pass's next step.
    TutorialGuideLayer::setTagAction(26,
                                     [](eng::Node* layer)
                                     {
                                         // The action captures nothing and receives the layer as a
                                         // plain node, so the cast turns it into a no-op for any
                                         // other kind of layer.
                                         if (auto* pass = dynamic_cast<LayerAdventurePass*>(layer))
                                             pass->showGuideStep();
                                     });

    busy_ = true;
    eng::Ptr<eng::ui::Timeline> held = timeline_;
    runAction(eng::seq(eng::delay(0.03f), eng::callFunc([held] { held->play(0, 30, false); }), eng::delay(0.583f),
                       eng::callFunc([this] { startTaskAnimations(); })));
    return true;
}

// Switches the two groups and nothing else. The labels and the VIP panel depend on the view too,
// so callers follow up with updateButtons, directly or through refreshView.
void LayerAdventurePass::applyView()
{
    if (view1Group_)
        view1Group_->setVisible(view_ == 1);
    if (view0Group_)
        view0Group_->setVisible(view_ == 0);
}

// Redraws the whole layer from the stored pass state. With animate_ set it shows the old task
// counts and queues the difference for startTaskAnimations; otherwise it shows the committed
// counts and converts waiting points into tiers at once. It ends in updateButtons, so callers need
// not add that.
void LayerAdventurePass::refreshView()
{
    stageIndex_ = stageIndex();
    tierCount_ = getTierCount();
    stageOneFinished_ = isStageOneFinished();

    if (stage2Decor_)
        stage2Decor_->setVisible(stageIndex_ == 1);
    if (stage1Decor_)
        stage1Decor_->setVisible(stageIndex_ == 0);
    if (tierScroll_)
    {
        // Moves the inner panel left as tiers are reached: 5 tiers give 2 * -142.89 = -285.78 at
        // stage index 0 and 3 * -142.67 = -428.01 at stage index 1. Low counts stay at the left
        // edge, and counts from 9 use a fixed end position. The vertical offset is kept.
        float x = 0;
        if (stageIndex_ == 1)
        {
            tierScroll_->setInnerSize({1640, 372});
            x = tierCount_ < 3 ? 0.0f : tierCount_ < 9 ? float(tierCount_ - 2) * -142.67f : -946.0f;
        }
        else
            x = tierCount_ < 4 ? 0.0f : tierCount_ < 9 ? float(tierCount_ - 3) * -142.89f : -750.0f;
        tierScroll_->setInnerPosition({x, tierScroll_->innerPosition().y});
    }
    if (marker_)
    {
        // The marker stands at 155 for one tier and moves 142.89 per further tier, so 4 tiers put
        // it at 583.67.
        marker_->setPositionX(155.0f + float(tierCount_ - 1) * 142.89f);
        marker_->setVisible(!stageOneFinished_ && tierCount_ < 10);
    }

    const int threshold = getTierThreshold();
    if (overallBar_)
    {
        // Ten tiers span nine gaps of 143.33 on a width of 1290. With 4 tiers and half the next
        // threshold banked, 3.5 gaps give 501.67, or about 38.9 percent. With no tier reached the
        // tier term is negative, and the clamp below keeps the bar from going under zero.
        const float part = threshold > 0 ? float(getBankedPoints()) / float(threshold) : 0.0f;
        const float percent = (part * 143.33333f + float(tierCount_ - 1) * 143.33333f) / 1290.0f * 100.0f;
        overallBar_->setPercent(std::clamp(percent, 0.0f, 100.0f));
    }

    const bool vip = hasVip();
    freeRedDot_ = false;
    vipRedDot_ = false;
    for (int i = 0; i < kTiers; ++i)
    {
        TierColumn& column = tiers_[size_t(i)];
        if (auto* a = dynamic_cast<eng::Sprite*>(column.pictureA))
            a->setFrame(getTierPicture(false));
        if (auto* b = dynamic_cast<eng::Sprite*>(column.pictureB))
            b->setFrame(getTierPicture(true));
        // Frame 0 is a locked cell, 50 an unlocked one still to claim and 130 a claimed one, the
        // frame on which the claim animation of 100 to 130 ends. An unlocked VIP cell stays at 50
        // without VIP, but it raises no dot.
        int freeFrame = 0, vipFrame = 0;
        if (isTierUnlocked(i))
        {
            freeFrame = isFreeClaimed(i) ? 130 : 50;
            freeRedDot_ = freeRedDot_ || !isFreeClaimed(i);
            vipFrame = 50;
            if (vip)
            {
                vipFrame = isVipClaimed(i) ? 130 : 50;
                vipRedDot_ = vipRedDot_ || !isVipClaimed(i);
            }
        }
        if (column.freeTimeline)
            column.freeTimeline->gotoFrameAndPause(freeFrame);
        if (column.vipTimeline)
            column.vipTimeline->gotoFrameAndPause(vipFrame);
    }

    pendingAnimations_ = 0;
    if (animate_)
    {
        for (int s = 0; s < kSlots; ++s)
        {
            const int count = getTaskCount(s);
            const int shown = getTaskShownCount(s);
            // An unchanged count gets 1 rather than 0, because startTaskAnimations skips a 0. The
            // extra one is not drawn: with 3 stored and 3 shown, addPassTaskProgress caps 3 + 1 at
            // 3.
            tempAddCount_2[size_t(s)] = count == shown ? 1 : count - shown;
            ++pendingAnimations_;
            showTaskSlot(s);
        }
    }
    else
    {
        for (int s = 0; s < kSlots; ++s)
            showTaskSlot(s);
        // Conversion can raise the tier count and finish stage one, so both are read again before
        // the bar and its label use them.
        convertTierPoints();
        tierCount_ = getTierCount();
        stageOneFinished_ = isStageOneFinished();
    }
    const int bar = getBarPoints();
    const int shownThreshold = getTierThreshold();
    // A finished first stage shows a full bar and the number of tiers reached. In the other case
    // the number names the tier being worked towards: 4 reached shows 5.
    if (stageOneFinished_ && stageIndex_ == 0)
    {
        LangText::setLangString(tierLabel_, LangText::getString(kTextFile, 48));
        if (tierBar_)
            tierBar_->setPercent(100);
        if (tierNumber_)
            tierNumber_->setText(std::to_string(tierCount_));
    }
    else
    {
        if (tierLabel_)
            tierLabel_->setText(progressText(bar, shownThreshold));
        if (tierNumber_)
            tierNumber_->setText(std::to_string(tierCount_ + 1));
        if (tierBar_)
            tierBar_->setPercent(percentOf(bar, shownThreshold));
    }
    shownTotal_ = bar;
    updateBonusChestView();
    updateButtons();
}

// Derives what the buttons, the VIP panel, the dots and the labels show from the claim state and
// the current view. It runs after taps and claims as well as once a second from onTick, so it has
// to give the same result when nothing has changed.
void LayerAdventurePass::updateButtons()
{
    const bool vip = hasVip();
    int f = 0, v = 0;
    for (int i = 0; i < kTiers; ++i)
    {
        if (!isTierUnlocked(i))
            continue;
        f += isFreeClaimed(i) ? 1 : 0;
        v += vip && isVipClaimed(i) ? 1 : 0;
    }
    const auto& vipButtons = buttons_[kTagVip];
    eng::ui::Button* first = vipButtons.size() > 0 ? vipButtons[0] : nullptr;
    eng::ui::Button* second = vipButtons.size() > 1 ? vipButtons[1] : nullptr;
    bool panelShown = false;
    if (vip)
    {
        if (second)
            second->setEnabled(false);
        if (buyMarks_)
            buyMarks_->setVisible(false);
        if (vipMarks_)
            vipMarks_->setVisible(true);
        if (eng::ui::Button* all = button(kTagClaimAll))
            all->setVisible(false);
        panelShown = view_ == 0 && !(f == 10 && v == 10);
    }
    else
    {
        if (second)
            second->setEnabled(true);
        if (buyMarks_)
            buyMarks_->setVisible(true);
        if (vipMarks_)
            vipMarks_->setVisible(false);
        // Without VIP the panel and the claim-all button show while a reached tier has an
        // unclaimed free reward: 4 tiers with 3 claimed keep them up, 4 with 4 hide them. VIP
        // owners collect through the VIP button instead.
        const bool open = view_ == 0 && f < getTierCount();
        if (eng::ui::Button* all = button(kTagClaimAll))
            all->setVisible(open);
        panelShown = open;
    }
    if (vipPanel_)
        vipPanel_->setVisible(panelShown);
    if (stage2Badge_)
        stage2Badge_->setVisible(view_ == 0 && getStage() == 2);
    if (panelShown)
    {
        freeRedDot_ = false;
        vipRedDot_ = false;
        for (int i = 0; i < kTiers; ++i)
        {
            if (!isTierUnlocked(i))
                continue;
            freeRedDot_ = freeRedDot_ || !isFreeClaimed(i);
            vipRedDot_ = vipRedDot_ || (vip && !isVipClaimed(i));
        }
        if (vip && !vipRedDot_ && first)
            first->setVisible(false);
    }
    if (freeDot_)
        freeDot_->setVisible(freeRedDot_);
    if (vipDot_)
        vipDot_->setVisible(vipRedDot_);
    // This has to come last, since it reads the visibility set above. A label shows when all its
    // widgets do; a missing widget counts as visible, and an empty list leaves the label on.
    for (const Label& label : labels_)
    {
        if (!label.text)
            continue;
        bool shown = true;
        for (eng::Node* widget : label.shownWith)
            shown = shown && (!widget || widget->isVisible());
        label.text->setVisible(shown);
    }
}

void LayerAdventurePass::giveLabelsTheirWidgets()
{
    const auto& vipButtons = buttons_[kTagVip];
    eng::Node* vipButton = vipButtons.empty() ? nullptr : vipButtons.front();
    // Labels 1..7 take texts 8, 9, 10, 11, 44, 45 and 46 of the pass's file, 8..14 the language
    // table's 131, 132, 143, 249, 256, 322 and 360. Each is the caption of a widget of one state
    // and shows while that widget does; the track names and the draw's countdown always show.
    const std::array<std::vector<eng::Node*>, kLabels> shownWith = {{
        {view1Group_},                     // "Tasks": the tasks view
        {view0Group_},                     // "Rewards": the rewards view
        {buyMarks_},                       // the VIP pitch, until VIP is bought
        {},                                // "New tasks in"
        {},                                // "Free": the free track
        {stage2Badge_},                    // the bonus chests of stage 2
        {},                                // "VIP": the VIP track
        {button(kTagClaimAll)},            // "Claim All"
        {buyMarks_},                       // "Get VIP"
        {buyMarks_},                       // "Buy Now"
        {vipMarks_},                       // "Congratulations!": VIP bought
        {stage2Decor_},                    // "Passed": stage 1 passed
        {vipPanel_},                       // "Free": the claim panel's free side
        {vipPanel_, vipMarks_, vipButton}, // "Collect": VIP rewards waiting
    }};
    for (size_t i = 0; i < kLabels; ++i)
        labels_[i].shownWith = shownWith[i];
}

void LayerAdventurePass::showTaskSlot(int s)
{
    TaskRow& row = rows_[size_t(s)];
    if (auto* icon = dynamic_cast<eng::Sprite*>(row.icon))
        icon->setFrame(getTaskIcon(s));
    const int index = getTaskTextIndex(s);
    if (row.text)
    {
        std::string text = LangText::getString(kTextFile, 13 + index);
        // The clamp keeps the wrap lookup within entries 0 to 30 even when the text index lies
        // outside.
        LangText::setLangStringWrapped(row.text, text, itemDataTextWrap[size_t(std::clamp(index, 0, 30))]);
    }
    const int target = getTaskTarget(s);
    // During the animation the row starts from the count shown last time, so the bar has a
    // distance to fill; otherwise it shows the committed count.
    const int count = animate_ ? getTaskShownCount(s) : getTaskCount(s);
    if (row.bar)
        row.bar->setPercent(percentOf(count, target));
    if (row.count)
        row.count->setText(progressText(count, target));
    if (row.points)
        row.points->setText(std::to_string(getTaskPoints(s)));
}

// Runs once a second. When the draw expires it replaces the tasks and drops the animation mode, so
// refreshView shows the new counts directly; updateButtons is not needed on that path because
// refreshView ends with it.
void LayerAdventurePass::onTick(float)
{
    const int left = getSecondsLeft();
    if (left >= 0 && eventCountdown_)
        LangText::setLangString(eventCountdown_, formatTime(left));
    if (getRefreshSecondsLeft() < 0)
    {
        redrawPassTasks();
        busy_ = false;
        animate_ = false;
        refreshView();
        return;
    }
    if (refreshCountdown_)
        LangText::setLangString(refreshCountdown_, formatTime(getRefreshSecondsLeft()));
    updateButtons();
}

// --- task animations ------------------------------------------------------------------------------

void LayerAdventurePass::startTaskAnimations()
{
    busy_ = false;
    for (int s = 0; s < kSlots; ++s)
    {
        if (!animate_ || tempAddCount_2[size_t(s)] == 0)
            continue;
        busy_ = true;
        runAfterDelay(
            this, [this, s] { addPassTaskProgress(s); }, 0.1f);
        if (tempAddCount_2[size_t(s)] > 0 && getTaskTarget(s) > 0 && getTaskCount(s) >= getTaskTarget(s))
            playSound("twostoryOnto_che_practice");
    }
    if (TutorialGuideLayer* overlay = guide())
        overlay->tryShowAdventurePassGuide1(taskPanel_);
}

// Fills one slot's bar from the shown count to the committed one and hands over to completeTask.
// With 3 shown, 5 committed and a target of 8, d is 2 and the bar stops at 5 of 8; a committed 9
// would mark the slot completed and stop at 8.
void LayerAdventurePass::addPassTaskProgress(int s)
{
    const int d = animate_ ? tempAddCount_2[size_t(s)] : 0;
    if (d < 1)
    {
        if (--pendingAnimations_ <= 0)
            runAfterDelay(
                this, [this] { busy_ = false; }, 0.333f);
        return;
    }
    const int target = getTaskTarget(s);
    const int count = getTaskCount(s);
    // The bar never runs past the committed count: only a count at its target completes a task.
    int n = std::min(d + getTaskShownCount(s), count);
    completed_[size_t(s)] = false;
    if (target > 0 && count >= target)
    {
        completed_[size_t(s)] = true;
        // Points of slots finishing together add up here; the first spark to land passes on the
        // whole sum.
        pendingTierPoints_ += getTaskPoints(s);
        n = target;
    }
    TaskRow& row = rows_[size_t(s)];
    if (row.count)
        row.count->setText(progressText(n, target));
    // completeTask runs for unfinished slots too, as it is where busy_ is cleared when nothing was
    // completed. Without a bar it is called straight away.
    if (row.bar)
        row.bar->runAction(
            eng::seq(eng::ui::fillTo(0.6f, percentOf(n, target)), eng::callFunc([this, s] { completeTask(s); })));
    else
        completeTask(s);
}

void LayerAdventurePass::completeTask(int s)
{
    // No completed slot left means there is nothing to pay out. If another slot is still marked,
    // this one leaves busy_ alone and that slot carries on.
    if (std::none_of(completed_.begin(), completed_.end(), [](bool c) { return c; }))
    {
        busy_ = false;
        return;
    }
    if (!completed_[size_t(s)])
        return;
    // Cleared before the payout, so the same completion is not banked twice.
    completed_[size_t(s)] = false;
    TaskRow& row = rows_[size_t(s)];
    if (row.timeline)
        row.timeline->play(0, 66, false);
    // The task's points and its new task are written together at once: a layer left before the
    // animation ends neither loses the points nor pays them again.
    const int points = getTaskPoints(s);
    // The points were read above because redrawTask puts a new task into the slot, and
    // getTaskPoints would then describe that one.
    std::vector<TierStep> steps;
    {
        eng::KeyValueStore::Batch batch;
        steps = bankTaskPoints(points);
        redrawTask(s);
        if (!batch.commit())
            ENG_LOGE("adventure pass: the finished task of slot %d could not be written", s);
    }
    // Steps are appended because another slot may have queued its own; playTierSteps takes them
    // from the front, in the order they were banked.
    tierSteps_.insert(tierSteps_.end(), steps.begin(), steps.end());
    runAfterDelay(
        this, [this, s] { showTaskSlot(s); }, 0.933f);

    const eng::Vec2 from = worldOf(row.reward) + eng::Vec2{-38, 5};
    const eng::Vec2 to = worldOf(tierBar_);
    // The spark's flight runs on a holder: the particle system may finish and leave before it lands.
    eng::Node* spark = eng::Node::create();
    addChild(spark, 10, "task_spark");
    spark->setPosition(toNode(from));
    addParticle(spark, kSpark, {0.5f, 0.5f}, {0, 0}, 1.0f);
    spark->setVisible(false);
    const float distance = (to - from).length();
    const eng::Vec2 c1 = toNode(GameItemStore::getFlyControlPoint(from, to));
    const eng::Vec2 c2 = toNode(GameItemStore::getFlyControlPoint(from, to));
    // The spark sets off after 0.617 seconds and covers 650 units per second: 1300 units take 2
    // seconds, and from 1950 the cap of 3 seconds applies.
    spark->runAction(eng::seq(
        eng::delay(0.417f), eng::show(), eng::delay(0.2f), eng::callFunc([] { playSound("twostoryOnto_equ_hand"); }),
        eng::curveTo(std::min(distance / 650.0f, 3.0f), c1, c2, toNode(to)), eng::delay(0.167f), eng::hide(),
        eng::callFunc(
            [this]
            {
                // Resetting the sum lets a second spark arrive with 0 points, so the same points
                // do not start the bar twice.
                addTierPoints(pendingTierPoints_);
                pendingTierPoints_ = 0;
            }),
        eng::delay(1.0f), eng::removeSelf()));
}

void LayerAdventurePass::addTierPoints(int points)
{

    // The stored conversion was made with the task's completion; the bar only shows its steps.
    if (points >= 1 && !tierSteps_.empty())
    {
        playTierSteps();
        return;
    }
    runAfterDelay(
        this,
        [this, points]
        {
            busy_ = false;
            if (points >= 1 && stageOneFinished_ && stageIndex_ == 0)
            {
                playSound("twostoryOnto_gla_spoon");
                view_ = 0;
                applyView();
                refreshView();
            }
        },
        0.667f);
}

// Plays the queued steps one at a time and calls itself again until the queue is empty, then hands
// over to tierStepsDone. The pause of 0.65 seconds outlasts the 0.6 second fill, so a step
// finishes before the next begins.
void LayerAdventurePass::playTierSteps()
{
    if (tierSteps_.empty())
    {
        tierStepsDone();
        return;
    }
    const TierStep step = tierSteps_.front();
    tierSteps_.erase(tierSteps_.begin());
    if (tierNumber_)
        tierNumber_->setText(std::to_string(step.tierCount + 1));
    if (tierLabel_)
        tierLabel_->setText(progressText(step.to, step.threshold));
    shownTotal_ += step.to - step.from;
    if (tierBar_)
    {
        // A fill still running would go on changing the percent after it is set here.
        tierBar_->stopAllActions();
        tierBar_->setPercent(percentOf(step.from, step.threshold));
        auto fill = eng::ui::fillTo(0.6f, percentOf(step.to, step.threshold));
        // A step from 30 to 50 with a threshold of 50 runs from 60 to 100 percent and then drops
        // to 0, ready for the next tier.
        if (step.reached)
            tierBar_->runAction(eng::seq(fill, eng::callOnNode(
                                                   [](eng::Node* bar)
                                                   {
                                                       if (auto* progress = dynamic_cast<eng::ui::ProgressBar*>(bar))
                                                           progress->setPercent(0);
                                                   })));
        else
            tierBar_->runAction(fill);
    }
    if (step.reached)
        tierCount_ = step.tierCount + 1;
    runAfterDelay(
        this, [this] { playTierSteps(); }, 0.65f);
}

void LayerAdventurePass::tierStepsDone()
{

    runAfterDelay(
        this,
        [this]
        {
            // animate_ is cleared before refreshView, which would otherwise queue the task
            // animations again instead of showing the committed state.
            busy_ = false;
            view_ = 0;
            applyView();
            animate_ = false;
            refreshView();
        },
        0.667f);
}

// --- buttons --------------------------------------------------------------------------------------

void LayerAdventurePass::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // closing_ blocks further taps while the closing frames run, so a second close cannot be
    // started.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    const int tag = widget->tag();
    switch (tag)
    {
    case kTagClose:
        close();
        return;
    case kTagHelp:
        playSound("twostoryOnto_htt_zoo");
        if (eng::Node* scene = eng::Stage::instance().runningScene())
            if (!scene->childByName("LayerAdventurePassHelp"))
                if (LayerAdventurePassHelp* help = LayerAdventurePassHelp::create())
                    scene->addChild(help, 1, "LayerAdventurePassHelp");
        return;
    case kTagClaimAll:
        playSound("twostoryOnto_htt_zoo");
        claimAllTapped(false);
        return;
    case kTagVip:
        playSound("twostoryOnto_htt_zoo");
        if (hasVip())
            claimAllTapped(true);
        else
            openBuyPopup();
        return;
    case kTagView1:
    case kTagView0:
        playSound("twostoryOnto_htt_zoo");
        view_ = tag == kTagView1 ? 1 : 0;
        applyView();
        updateButtons();
        return;
    case kTagChest:
        bonusChestTapped();
        return;
    default:
        break;
    }
    if (tag >= kTagFree && tag < kTagFree + kTiers)
        claimTierTapped(tag - kTagFree, false, dynamic_cast<eng::ui::Button*>(widget));
    else if (tag >= kTagVipTier && tag < kTagVipTier + kTiers)
        claimTierTapped(tag - kTagVipTier, true, dynamic_cast<eng::ui::Button*>(widget));
    else
    {
        // Any other button closes quietly: the map's popup chain is not asked again.
        closing_ = true;
        NodeAdventurePassIcon::willLayer = false;
        timeline_->play(80, 100, false);
        runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
    }
}

// Plays the closing frames, then posts the map's check notification and removes the layer. The
// post comes before removeSelf because the sequence runs on this very node.
void LayerAdventurePass::close()
{
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    if (eng::ui::Button* closeButton = button(kTagClose))
        closeButton->setEnabled(false);
    NodeAdventurePassIcon::willLayer = false;
    timeline_->play(80, 100, false);
    runAction(
        eng::seq(eng::delay(1.0f / 3.0f),
                 eng::callFunc([] { eng::Notifications::instance().post(MapScene::kCheckShowLayerNotification); }),
                 eng::removeSelf()));
}

void LayerAdventurePass::openBuyPopup()
{
    // The popup becomes a sibling of this layer, or a child of the running scene when there is no
    // parent. A popup already there under the same name ends the call.
    eng::Node* host = parent() ? parent() : eng::Stage::instance().runningScene();
    const std::string name = getTableString(kBuyNodeNameEntry);
    if (!host || host->childByName(name))
        return;
    if (LayerAdventurePassBuy* buy = LayerAdventurePassBuy::create())
        host->addChild(buy, 1, name);
}

void LayerAdventurePass::openRewardsPopup(int mode)
{
    eng::Node* host = parent() ? parent() : eng::Stage::instance().runningScene();
    const std::string name = getTableString(kRewardsNodeNameEntry);
    if (!host || host->childByName(name))
        return;
    // rewardMode is static and set before create, so the popup can read it while it is being
    // built. 0 comes from claiming all, 1 from the bonus chest.
    LayerAdventurePassRewards::rewardMode = mode;
    if (LayerAdventurePassRewards* rewards = LayerAdventurePassRewards::create())
        host->addChild(rewards, 1, name);
}

// Plays the claim frames on the unclaimed cells and opens the rewards popup. The claim flags are
// read before the popup exists, so the cells that move are those unclaimed at the tap. withVip
// alone is not enough: VIP cells also need hasVip.
void LayerAdventurePass::claimAllTapped(bool withVip)
{
    const bool vip = withVip && hasVip();
    for (int i = 0; i < kTiers; ++i)
    {
        if (!isTierUnlocked(i))
            continue;
        TierColumn& column = tiers_[size_t(i)];
        if (!isFreeClaimed(i) && column.freeTimeline)
            column.freeTimeline->play(100, 130, false);
        if (vip && !isVipClaimed(i) && column.vipTimeline)
            column.vipTimeline->play(100, 130, false);
    }
    openRewardsPopup(0);
    if (vip && checkStageComplete())
    {
        buildTierRewards();
        refreshView();
    }
    updateButtons();
}

// Claims one tier's reward, stores it at once and then shows it in two delayed parts: the item's
// flight after 0.05 seconds, and the button and stage check after 0.55. A VIP tier without VIP
// leads to the purchase popup instead.
void LayerAdventurePass::claimTierTapped(int i, bool vip, eng::ui::Button* tapped)
{
    playSound("twostoryOnto_htt_zoo");
    if (vip && !hasVip())
    {
        openBuyPopup();
        return;
    }
    const GameItem item = vip ? getVipRewardItem(i) : getFreeRewardItem(i);
    const int count = vip ? getVipRewardCount(i) : getFreeRewardCount(i);
    // The claim and its items are written together at the tap; the flight only shows them.
    {
        eng::KeyValueStore::Batch batch;
        if (!claimTier(i, vip))
            return;
        // Coins are entered in heldCoins_ before they are added to the store, and the flight gets
        // the same holder. A failed write releases it and leaves before any animation.
        if (item == GameItem::Coins)
            heldCoins_.add(count);
        GameItemStore::addCount(item, count);
        if (!batch.commit())
        {
            ENG_LOGE("adventure pass: the claim of tier %d could not be written", i);
            heldCoins_.release();
            return;
        }
    }
    if (tapped)
        tapped->setEnabled(false);
    TierColumn& column = tiers_[size_t(i)];
    if (eng::ui::Timeline* timeline = vip ? column.vipTimeline.get() : column.freeTimeline.get())
        timeline->play(100, 130, false);
    updateButtons();
    // The reference keeps the button alive until the delayed callback has enabled it again; it may
    // be null, which the callback checks.
    eng::Ptr<eng::ui::Button> button(tapped);
    const eng::Vec2 from = worldOf(tapped ? static_cast<eng::Node*>(tapped) : column.node);
    runAfterDelay(
        this,
        [this, item, count, from]
        {
            eng::Node* host = parent() ? parent() : this;
            GameItemStore::flyPaidItemEffect(item, host, from, kRewardTarget, count, 0.6f, false, &heldCoins_);
        },
        0.05f);
    runAfterDelay(
        this,
        [this, button]
        {
            if (button)
                button->setEnabled(true);
            // The stage check waits until here, so the tapped cell can play its claim frames
            // before the rewards are rebuilt.
            if (checkStageComplete())
            {
                buildTierRewards();
                refreshView();
            }
            updateButtons();
        },
        0.55f);
}

// Puts the current stage's rewards into the tier cells. It can run again after a stage change,
// because the old reward icon is removed by name before the new one is added.
void LayerAdventurePass::buildTierRewards()
{
    const int stage = getStage();
    stageIndex_ = stage - 1;
    for (int i = 0; i < kTiers; ++i)
    {
        TierColumn& column = tiers_[size_t(i)];
        const auto fill = [](eng::ui::Button* cell, GameItem item, int count)
        {
            if (!cell)
                return;
            cell->removeChildByName("reward");
            if (eng::Node* icon = GameItemStore::getNode(item, count, -28, false))
            {
                icon->setScale(0.5f);
                if (eng::Node* text = icon->childByName("Text"))
                    text->setVisible(false);
                cell->addChild(icon, 0, "reward");
            }
            if (auto* label = eng::ui::child<eng::ui::Text>(cell, getTableString(kRewardCount)))
                label->setText(countText(item, count));
        };
        fill(column.free, getFreeRewardItem(i), getFreeRewardCount(i));
        fill(column.vip, getVipRewardItem(i), getVipRewardCount(i));
    }
}

void LayerAdventurePass::bonusChestTapped()
{
    playSound("twostoryOnto_htt_zoo");
    if (!hasVip())
    {
        openBuyPopup();
        return;
    }
    // The chest is disabled in both cases and enabled again by the matching delayed callback, so
    // taps cannot overlap the animation.
    eng::ui::Button* chest = button(kTagChest);
    if (chest)
        chest->setEnabled(false);
    eng::Ptr<eng::ui::Button> held(chest);
    // With no chest to open, frames 0 to 100 play and no popup follows; otherwise frames 100 to
    // 210 run and the popup opens after half a second.
    if (getBonusChests() < 1)
    {
        if (chestTimeline_)
            chestTimeline_->play(0, 100, false);
        runAfterDelay(
            this,
            [held]
            {
                if (held)
                    held->setEnabled(true);
            },
            1.667f);
        return;
    }
    if (chestTimeline_)
        chestTimeline_->play(100, 210, false);
    runAfterDelay(
        this,
        [this, held]
        {
            if (held)
                held->setEnabled(true);
            openRewardsPopup(1);
        },
        0.5f);
}

void LayerAdventurePass::updateBonusChestView()
{
    // The counter and the empty chest exclude each other, and chests without VIP count as empty.
    const bool chests = getBonusChests() > 0 && hasVip();
    if (chestCounter_)
        chestCounter_->setVisible(chests);
    if (chestCount_)
        chestCount_->setText(std::to_string(getBonusChests()));
    if (emptyChest_)
        emptyChest_->setVisible(!chests);
}

// --- guide ----------------------------------------------------------------------------------------

void LayerAdventurePass::showGuideStep()
{
    TutorialGuideLayer* overlay = guide();
    // The stored step decides what a tap on the guide leads to; step 1 is not handled here, as
    // startTaskAnimations asks for it.
    switch (getGuideStep())
    {
    case 2:
        if (overlay)
            overlay->tryShowAdventurePassGuide2(taskPanel_);
        return;
    case 3:
        if (overlay)
            overlay->tryShowAdventurePassGuide3(button(kTagView0));
        return;
    case 4:
        // The rewards view has to be up first, because the guide is given the tier scroll and the
        // VIP panel, and updateButtons decides whether that panel shows.
        view_ = 0;
        applyView();
        updateButtons();
        if (overlay)
            overlay->tryShowAdventurePassGuide4(tierScroll_ ? static_cast<eng::Node*>(tierScroll_) : tiers_[0].node,
                                                vipPanel_);
        return;
    case 5:
        // Goes through the same method as a real tap, with its checks and saving; a first tier
        // already claimed is left alone.
        if (!isFreeClaimed(0))
            claimTierTapped(0, false, tiers_[0].free);
        return;
    default:
        return;
    }
}
