// The panda bingo event layer: the path of 12 stages, the counters and the buttons.

#include "src/minigames/LayerPandaBingoEvent.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerBingoGrandPrize.h"
#include "src/minigames/LayerBingoMain.h"
#include "src/minigames/LayerBingoSaleLadder.h"
#include "src/minigames/LayerBingoTicketShop.h"
#include "src/minigames/LayerPandaBingoHelp.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace
{
using eng::ui::child;

// Must agree with rewardItems: these are the stages whose third entry is not None. It selects the
// panel in which both init and rewardIcon look for the icons.
bool hasThreeRewards(int stage)
{
    return stage == 4 || stage == 8 || stage == 11 || stage == 12;
}
} // namespace

LayerPandaBingoEvent* LayerPandaBingoEvent::create()
{
    return eng::makeObject<LayerPandaBingoEvent>();
}

bool LayerPandaBingoEvent::init()
{
    if (!Node::init())
        return false;
    // The callback captures nothing and receives the layer as an argument, so the registration
    // holds no pointer to this instance. The cast ignores a layer of another type.
    TutorialGuideLayer::setTagAction(22,
                                     [](eng::Node* layer)
                                     {
                                         if (auto* event = dynamic_cast<LayerPandaBingoEvent*>(layer))
                                             event->tryShowGuide();
                                     });
    const PopupParts parts = openEventPopup(this, kLayout, kRootName);
    root_ = parts.root;
    timeline_ = parts.timeline;

    // A name's position becomes its tag, and onButton switches on that tag, so the order here and
    // the cases there must change together. Index 4 is also kept as the guide's target.
    static constexpr const char* kButtons[5] = {"close", "help", "shop", "ladder", "board"};
    for (int tag = 0; tag < 5; ++tag)
    {
        eng::ui::Button* button = child<eng::ui::Button>(root_, kButtons[tag]);
        button->setTag(tag);
        button->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
        if (tag == 4)
            boardButton_ = button;
    }
    coinIcon_ = child<eng::Node>(root_, "coins");
    if (NodeCoins* coins = NodeCoins::create())
        coins->setNodes(coinIcon_, this, false);
    ticketText_ = child<eng::ui::Text>(root_, "tickets");
    ballsHint_ = child<eng::ui::Text>(root_, "hint_balls");
    otherHint_ = child<eng::ui::Text>(root_, "hint_other");
    LangText::setLangStringById(ballsHint_, 116);
    LangText::setLangStringById(otherHint_, 247);
    guideNode1_ = child<eng::Node>(root_, "guide_1");
    guideNode2_ = child<eng::Node>(root_, "guide_2");
    guideNode1_->setVisible(false);
    guideNode2_->setVisible(false);

    path_ = child<eng::ui::ScrollPanel>(root_, "path");
    for (int stage = 1; stage <= kStages; ++stage)
    {
        // Stages and node names count from 1, the array from 0: "stage_1" goes to stages_[0].
        StageGroup& group = stages_[size_t(stage - 1)];
        group.node = child<eng::Node>(path_, "stage_" + std::to_string(stage));
        group.twoRewards = child<eng::Node>(group.node, "two");
        group.threeRewards = child<eng::Node>(group.node, "three");
        group.lock = child<eng::Node>(group.node, "lock");
        group.done = child<eng::Node>(group.node, "done");
        group.frame = child<eng::Node>(group.node, "frame");
        group.title = child<eng::ui::Image>(group.node, "title");
        const bool three = hasThreeRewards(stage);
        group.twoRewards->setVisible(!three);
        group.threeRewards->setVisible(three);
        eng::Node* icons = three ? group.threeRewards : group.twoRewards;
        const auto slots = stageReward(stage);
        for (int k = 0; k < kRewardSlots; ++k)
        {
            const Item& slot = slots[size_t(k)];
            if (slot.item == GameItem::None)
                continue;
            // The holder is numbered by reward slot, not by filled slots; rewardIcon later finds
            // the start of each flight by the same name.
            eng::Node* holder = child<eng::Node>(icons, "icon_" + std::to_string(k));
            if (eng::Node* icon = GameItemStore::getNode(slot.item, slot.count, 5, false))
                holder->addChild(icon);
        }
    }
    // These calls must follow the loop, because refreshStages uses the group nodes without null
    // checks.
    refreshStages();
    scrollToStage();
    updateView();
    // The guide pointers were hidden above and appear 0.8 s after opening. The guide layer is
    // looked up when the delay ends, not when it is set.
    if (getGuideStep() == 1)
        runAfterDelay(
            this,
            [this]
            {
                guideNode1_->setVisible(true);
                guideNode2_->setVisible(true);
                if (TutorialGuideLayer::instance)
                    TutorialGuideLayer::instance->tryShowPandaBingoGuide1(guideNode2_);
            },
            0.8f);
    return true;
}

// Shows exactly one of the two hints when both exist. It scans the ball slots until the first
// filled one, so a gap at the start would not hide later balls, unlike in calledBallCount.
void LayerPandaBingoEvent::updateView()
{
    if (ticketText_)
        ticketText_->setText(std::to_string(getTickets()));
    bool anyBall = false;
    for (int i = 0; i < kNumbers && !anyBall; ++i)
        anyBall = getCalledBall(i) != 0;
    // Once the board reports completion the balls are still stored until advanceStage, so the flag
    // is needed to switch the hint back.
    const bool ballsStarted = anyBall && !LayerBingoMain::s_isComplete;
    if (ballsHint_)
        ballsHint_->setVisible(ballsStarted);
    if (otherHint_)
        otherHint_->setVisible(!ballsStarted);
}

int LayerPandaBingoEvent::stageLook(int stage) const
{
    if (stage < 1 || stage > kStages)
        return 2;
    // This is the look of the last refreshStages, so it lags behind the stored stage while
    // grantStageReward is still animating. Stages outside 1 to 12 count as locked.
    return stages_[size_t(stage - 1)].look;
}

void LayerPandaBingoEvent::refreshStages()
{
    const int current = getStage();
    stageIndex_ = current - 1;
    for (int stage = 1; stage <= kStages; ++stage)
    {
        StageGroup& group = stages_[size_t(stage - 1)];
        // With stage 5 current, 1 to 4 are done, 5 is current and 6 to 12 are locked. After the
        // path wraps to stage 1, the other eleven are locked again.
        group.look = stage < current ? 0 : stage == current ? 1 : 2;
        group.done->setVisible(group.look == 0);
        group.frame->setVisible(group.look == 1);
        group.lock->setVisible(group.look == 2);
        if (auto* title = dynamic_cast<eng::ui::Image*>(group.title))
            title->loadTexture(getStageImage(stage - 1, group.look == 1));
    }
}

// Stage 1 stays at 0, stage 2 gives 238 - 294 = -56 and stage 9 gives -2114. Stages 10 to 12 share
// one end position that depends on the width: -2286 for a width of 1280.
float LayerPandaBingoEvent::scrollOffsetOf(int stage, float designWidth)
{
    if (stage <= 1)
        return 0;
    if (stage <= 9)
        return 238.0f - 294.0f * float(stage - 1);
    return designWidth - 1280.0f - 2286.0f;
}

void LayerPandaBingoEvent::scrollToStage()
{
    // Only the horizontal offset changes; the current vertical one is passed back.
    if (path_)
        path_->setInnerPosition(
            {scrollOffsetOf(getStage(), eng::Stage::instance().designSize().width), path_->innerPosition().y});
}

// Returns null when the panel or the icon is not found; the caller then starts the flight from a
// fixed point.
eng::Node* LayerPandaBingoEvent::rewardIcon(int stage, int slot) const
{
    const StageGroup& group = stages_[size_t(std::clamp(stage, 1, kStages) - 1)];
    eng::Node* icons = hasThreeRewards(stage) ? group.threeRewards : group.twoRewards;
    return icons ? icons->childByName("icon_" + std::to_string(slot)) : nullptr;
}

void LayerPandaBingoEvent::setBusyFor(float seconds)
{
    busy_ = true;
    // The previous timer is stopped first, otherwise it could clear busy_ in the middle of a newer
    // wait. The latest call therefore decides when input returns, even if its time is shorter.
    stopActionByTag(0x62);
    eng::Action* clear = runAction(eng::seq(eng::delay(seconds), eng::callFunc([this] { busy_ = false; })));
    clear->setTag(0x62);
}

// Stage and mark are read before anything is written, because advanceStage changes both. Store
// writes happen straight away in the order pay, advance; the visible path catches up in the
// delayed call at the end.
void LayerPandaBingoEvent::grantStageReward()
{
    const int stage = getStage();
    // The reward is written here at once (with its mark); the flights below only show it. A
    // stage whose mark was already set was paid before the app ended: it only moves on.
    const bool alreadyPaid = isRewardStarted();
    if (!alreadyPaid)
        payStageReward(stage);
    float longest = 0.5f;
    if (!alreadyPaid)
    {
        const auto slots = stageReward(stage);
        for (int k = 0; k < kRewardSlots; ++k)
        {
            const Item& slot = slots[size_t(k)];
            if (slot.item == GameItem::None)
                continue;
            eng::Node* icon = rewardIcon(stage, k);
            const eng::Vec2 from = icon ? toNode(icon->toWorld({0, 0})) : eng::Vec2{640, 360};
            const eng::Vec2 to = toNode(coinCounterTarget());
            if (slot.item == GameItem::Coins)
            {
                flyShownCoins(this, from, to);
                continue;
            }
            const GameItem item = slot.item;
            const int count = slot.count;
            runAfterDelay(
                this, [this, item, from, to, count] { flyShownItem(item, this, from, to, count, 0.6f); },
                0.2f * float(k));
            // Tracks when the last item flight should be over: slot 1 gives 0.9 s, slot 2 gives
            // 1.1 s. Coins start at once and do not extend the 0.5 s minimum.
            longest = std::max(longest, 0.2f * float(k) + 0.7f);
        }
    }
    // The trail from the finished stage to the next one, then the new looks.
    const StageGroup& finished = stages_[size_t(stage - 1)];
    // For stage 3 this is index 3, the group of stage 4. Stage 12 wraps to index 0, which keeps
    // the access in range although no trail is drawn then.
    const StageGroup& next = stages_[size_t(stage % kStages)];
    float trail = 0.5f;
    if (finished.done && next.frame && stage < kStages)
    {
        const eng::Vec2 from = toNode(finished.done->toWorld({0, 0}));
        const eng::Vec2 to = toNode(next.frame->toWorld({0, 0}));
        // The time grows with the distance, 1000 units per second, so 294 units take 0.294 s. Both
        // points are taken before scrollToStage moves the path. Without a trail the 0.5 s default
        // remains the delay for the new looks.
        trail = distance(from.x, from.y, to.x, to.y) / 1000.0f;
        if (eng::Node* spark = addParticle(this, "unique/shor_nurse.plist", {0.5f, 0.5f}, from, 1.0f))
            spark->runAction(eng::seq(eng::curveTo(trail, GameItemStore::getFlyControlPoint(from, to),
                                                   GameItemStore::getFlyControlPoint(from, to), to),
                                      eng::removeSelf()));
    }
    // The stage moves on in the store before the animation ends, so leaving during the flights
    // loses no progress. From here getStage returns the next stage, while the local variable still
    // names the finished one.
    advanceStage();
    // Covers the flights, the trail and 0.75 s more. After stage 12 that is 1.1 + 0.5 + 0.75 =
    // 2.35 s.
    setBusyFor(longest + trail + 0.75f);
    runAfterDelay(
        this,
        [this, stage]
        {
            refreshStages();
            updateView();
            const StageGroup& now = stages_[size_t(getStage() - 1)];
            playCsbEffect(now.node, "panda_bingo/bingo_stage_burst.csb", {0, 0}, 45, 0);
            playSound("twostoryOnto_gla_data_aware");
            // The captured stage is tested because the stored one is already back at 1. In this
            // case the path is not scrolled here; onPopupClosed does that.
            if (stage >= kStages)
                addSiblingOnce<LayerBingoGrandPrize>(this, LayerBingoGrandPrize::kName);
            else
                scrollToStage();
        },
        trail);
}

void LayerPandaBingoEvent::onPopupClosed()
{
    setBusyFor(1.0f / 3.0f);
    playSound("twostoryOnto_gla_data_aware");
    refreshStages();
    scrollToStage();
    updateView();
}

// Both pointers are hidden even when no guide layer exists; only the second step depends on it.
void LayerPandaBingoEvent::tryShowGuide()
{
    guideNode1_->setVisible(false);
    guideNode2_->setVisible(false);
    if (TutorialGuideLayer::instance)
        TutorialGuideLayer::instance->tryShowPandaBingoGuide2(boardButton_);
}

void LayerPandaBingoEvent::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The feedback call comes first in the condition, so it also runs while busy_ is set; only the
    // action is dropped.
    if (!popupButtonFeedback(widget, event) || busy_)
        return;
    playSound("twostoryOnto_htt_zoo");
    switch (widget->tag())
    {
    case 1:
        addSiblingOnce<LayerPandaBingoHelp>(this, LayerPandaBingoHelp::kName);
        return;
    case 2:
        addSiblingOnce<LayerBingoTicketShop>(this, getTableString(LayerBingoTicketShop::kNameEntry));
        return;
    case 3:
        addSiblingOnce<LayerBingoSaleLadder>(this, getTableString(LayerBingoSaleLadder::kNameEntry));
        return;
    case 4:
        addSiblingOnce<LayerBingoMain>(this, getTableString(LayerBingoMain::kNameEntry));
        return;
    default:
        // Tag 0, the close button, ends up here. This path sets no timer to clear busy_, so
        // further taps are ignored while the popup closes.
        busy_ = true;
        closeEventPopup(this, timeline_.get());
        return;
    }
}
