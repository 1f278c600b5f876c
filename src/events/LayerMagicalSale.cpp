/*
 * Keeps the sale's stored progress and draws the popup that plays it forward. The static methods
 * work on one four-slot list, and updateView() redraws the widgets from those slots, so the layer
 * has no second copy of the numbers to keep in step. init() builds the layout and draws the stored
 * state; playWinProgress() then moves the pending wins into the progress slot, raises the stage
 * and resets the progress in timed steps. The model also works with no layer on screen.
 */
#include "src/events/LayerMagicalSale.h"

#include "src/core/MapScene.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/TimedEventState.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"
#include "src/core/CountdownText.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillTo.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using S = LayerMagicalSale;

// Built on the first call rather than at program start, so static initialisers elsewhere cannot
// reach it before it exists.
TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::MagicalSale, S::kWindow, S::endTime,
                             {.key = "magical_sale_config", .count = S::kConfigCount});
    return s;
}

StarList& configs()
{
    return state().list();
}

enum Slot : int
{
    kStageSlot = 0,
    kProgressSlot = 1,
    kPendingSlot = 2,
    kShownSlot = 3,
};

// String-table entries of the layout's children.
enum Entry : int
{
    kLayout = 6121,
    kStage4Caption = 6122,
    kProgressPanel = 6123,
    kBar = 6124,
    kBarLabel = 6125,
    kBarParticle = 6126,
    kChestPrefix = 6127,
    kChestTimeline = 6128,
    kChestParticle = 6129,
    kChestLabel = 6130,
    kPercentPanel = 6131,
    kPercentLabel = 6132,
    kPercentCaption = 6133,
    kProgressCaption = 6134,
    kBurst = 6135,
    kCountdown = 6136,
    kPanel = 41,
    kClose = 50,
    kBuy = 72,
    kTitleText = 89,
    kTitleImage = 90,
    kSubtitle = 6137,
};

std::string text(int id)
{
    return LangText::getString(S::kTextFile, id);
}

// The stage is clamped before it indexes the table, so a stored value outside 0..4 cannot read
// past it: stage 2 gives "120%" and a stored 7 gives "210%".
std::string percentText(int stage)
{
    return std::to_string(S::stagePercents[size_t(std::clamp(stage, 0, S::kStages))]) + "%";
}

/// A layout's effect starts: a particle system from its first particle, anything else shows.
void startEffect(eng::Node* node)
{
    if (!node)
        return;
    node->setVisible(true);
    if (auto* particles = dynamic_cast<eng::Particles*>(node))
        particles->resetSystem();
}

} // namespace

// --- the model ----------------------------------------------------------------------------------

int LayerMagicalSale::endTime = 0;

int LayerMagicalSale::getSecondsLeft()
{
    return state().secondsLeft();
}

void LayerMagicalSale::reset()
{
    configs().assign(std::vector<int>(kConfigCount, 0));
}

int LayerMagicalSale::getConfig(int index)
{
    return configs().get(index);
}

void LayerMagicalSale::loadConfigs()
{
    configs().load();
}

void LayerMagicalSale::saveConfigs()
{
    configs().save();
}

void LayerMagicalSale::unloadConfig()
{
    configs().unload();
}

int LayerMagicalSale::getStarCount()
{
    return configs().get(kPendingSlot);
}

void LayerMagicalSale::setStarCount(int n)
{
    configs().set(kPendingSlot, n);
}

int LayerMagicalSale::getStage()
{
    return std::clamp(configs().get(kStageSlot), 0, kStages);
}

void LayerMagicalSale::setStage(int n)
{
    configs().set(kStageSlot, n);
}

int LayerMagicalSale::getProgress()
{
    return std::clamp(configs().get(kProgressSlot), 0, kWinsPerStage);
}

// Counts the progress together with the wins not yet poured: 1 in the bar and 2 pending reach 3.
// The shown counter must also equal the stage, so the popup starts once per stage: at stage 0 with
// counter 0 it shows, then markPopupShown() makes the counter 1, which blocks it until the stage
// is 1 too.
bool LayerMagicalSale::shouldShowPopup()
{
    if (getProgress() + configs().get(kPendingSlot) < kWinsPerStage)
        return false;
    return configs().get(kShownSlot) == getStage();
}

void LayerMagicalSale::markPopupShown()
{
    configs().change(kShownSlot, 1);
}

// --- the layer ----------------------------------------------------------------------------------

LayerMagicalSale* LayerMagicalSale::create()
{
    return eng::makeObject<LayerMagicalSale>();
}

// The redraw and the animation stand at the end because they use the chest, bar and label pointers
// without checking them. The redraw comes first, as the animation continues from the stored state
// it shows.
bool LayerMagicalSale::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayout), kRootName, 0, 20);
    root_ = parts.root;
    timeline_ = parts.timeline;
    eng::Node* panel = tableChild<eng::Node>(root_, kPanel);

    showEventTitle(panel, text(20));
    LangText::setLangString(tableChild<eng::ui::Text>(panel, kSubtitle), text(21));

    for (int k = 0; k < kStages; ++k)
    {
        eng::Node* chest = child<eng::Node>(panel, getTableString(kChestPrefix) + std::to_string(k));
        chests_[size_t(k)] = chest;
        // Each chest gets its own timeline, so one can play while the others stand still. Running
        // it as the chest's action binds it to that node, and the stored pointer lets later code
        // jump or play it.
        chestTimelines_[size_t(k)] = eng::ui::LayoutLoader::loadTimeline(getTableString(kChestTimeline));
        chest->runAction(chestTimelines_[size_t(k)].get());
        chestParticles_[size_t(k)] = tableChild<eng::Node>(chest, kChestParticle);
        chestParticles_[size_t(k)]->setVisible(false);
        LangText::setLangString(tableChild<eng::ui::Text>(chest, kChestLabel), text(22));
    }
    for (int k = 0; k <= kStages; ++k)
        stageNodes_[size_t(k)] = child<eng::Node>(panel, "Node" + std::to_string(k));

    stage4Caption_ = tableChild<eng::ui::Text>(panel, kStage4Caption);
    LangText::setLangString(stage4Caption_, text(24));
    progressPanel_ = tableChild<eng::Node>(panel, kProgressPanel);
    LangText::setLangString(tableChild<eng::ui::Text>(progressPanel_, kProgressCaption), text(23));
    bar_ = tableChild<eng::ui::ProgressBar>(progressPanel_, kBar);
    barLabel_ = tableChild<eng::ui::Text>(progressPanel_, kBarLabel);
    barParticle_ = tableChild<eng::Node>(progressPanel_, kBarParticle);
    barParticle_->setVisible(false);
    percentPanel_ = tableChild<eng::Node>(panel, kPercentPanel);
    percentLabel_ = tableChild<eng::ui::Text>(percentPanel_, kPercentLabel);
    LangText::setLangString(tableChild<eng::ui::Text>(percentPanel_, kPercentCaption), text(22));

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); };
    close_ = bindCloseButton(tableChild<eng::ui::Button>(panel, kClose), handler);
    buy_ = tableChild<eng::ui::Button>(panel, kBuy);
    buy_->setTag(1);
    buy_->setTouchCallback(handler);
    UiTheme::updateButton69Theme(buy_);

    countdown_ = CountdownText::create();
    countdown_->setNodes(tableChild<eng::Node>(panel, kCountdown), this, CountdownText::kLayoutFile);
    countdown_->setSeconds(getSecondsLeft());
    schedule([this](float) { onTick(); }, 1.0f, "magical_sale_tick");

    updateView();
    playWinProgress();
    return true;
}

void LayerMagicalSale::onTick()
{
    countdown_->setSeconds(getSecondsLeft());
}

void LayerMagicalSale::showProgress(int p)
{
    const int shown = std::clamp(p, 0, kWinsPerStage);
    bar_->setPercent(float(shown) / float(kWinsPerStage) * 100.0f);
    barLabel_->setText(std::to_string(shown) + "/" + std::to_string(kWinsPerStage));
}

void LayerMagicalSale::updateView()
{
    ++updateViewCount_;
    if (!root_)
        return;
    const int s = getStage();
    stage4Caption_->setVisible(s == kStages);
    progressPanel_->setVisible(s < kStages);
    showProgress(getProgress());
    // Chests below the stage rest at frame 361, the others at frame 0: at stage 2, chests 0 and 1
    // are at 361, chests 2 and 3 at 0, and Node2 is the one stage node shown.
    for (int k = 0; k < kStages; ++k)
        chestTimelines_[size_t(k)]->gotoFrameAndPause(s > k ? 361 : 0);
    for (int k = 0; k <= kStages; ++k)
        stageNodes_[size_t(k)]->setVisible(s == k);
    buy_->setEnabled(s == kStages);
    percentPanel_->setVisible(s != 0);
    percentLabel_->setText(percentText(s));
}

// Queues its steps on the layer itself, so stopAllActions() on closing cuts off those still to
// come. It does nothing without a pending win or at stage 4, which keeps the chest index used
// below within 0..3.
void LayerMagicalSale::playWinProgress()
{
    if (getStarCount() < 1 || getStage() > kStages - 1)
        return;
    const int p0 = getProgress();
    std::vector<eng::Ptr<eng::Action>> steps;
    steps.push_back(eng::delay(0.5f));
    if (p0 <= kWinsPerStage - 1)
    {
        steps.push_back(eng::callFunc(
            [this, p0]
            {
                // The sum must be stored before the pending slot is cleared, because
                // getStarCount() reads that slot. It may pass 3: progress 1 with 4 pending stores
                // 5, while the bar's target stays at 3 of 3, or 100 percent.
                configs().set(kProgressSlot, p0 + getStarCount());
                configs().set(kPendingSlot, 0);
                const int filled = std::min(configs().get(kProgressSlot), kWinsPerStage);
                bar_->runAction(eng::ui::fillTo(0.5f, float(filled) / float(kWinsPerStage) * 100.0f));
            }));
        steps.push_back(eng::delay(0.5f));
    }
    steps.push_back(eng::callFunc(
        [this]
        {
            // Ends a fill still running, which could otherwise move the bar again after
            // showProgress() has set its value.
            bar_->stopAllActions();
            showProgress(configs().get(kProgressSlot));
            playSound("twostoryOnto_man_canoe");
            const int s = getStage();
            // Uses the stage before it is raised, so going from stage 1 to 2 plays chest 1. At 60
            // frames a second the 226 frames take about 3.767 s, the sum of the 3.333 s and 0.4333
            // s delays that follow.
            chestTimelines_[size_t(s)]->play(110, 336, false);
            startEffect(chestParticles_[size_t(s)]);
            setStage(std::min(configs().get(kStageSlot), kStages) + 1);
        }));
    steps.push_back(eng::delay(3.333f));
    steps.push_back(eng::callFunc(
        [this]
        {
            const eng::Vec2 at = {float(UiTheme::layoutOffsetX()) + 640.0f, 200.0f};
            if (eng::Node* burst = playCsbEffect(this, getTableString(kBurst), at, 93, 1.55f - 93.0f / 60.0f))
                burst->setScale(1.3f);
        }));
    steps.push_back(eng::delay(0.4333f));
    steps.push_back(eng::callFunc(
        [this]
        {
            percentPanel_->setVisible(true);
            timeline_->play(50, 130, false);
        }));
    steps.push_back(eng::delay(0.1667f));
    steps.push_back(eng::callFunc(
        [this]
        {
            // The panel comes up with the previous percentage, which changes here while its
            // timeline is already playing.
            percentLabel_->setText(percentText(getStage()));
            playSound("twostoryOnto_gac_parentparents");
        }));
    steps.push_back(eng::delay(0.5f));
    steps.push_back(eng::callFunc(
        [this]
        {
            startEffect(barParticle_);
            configs().set(kProgressSlot, 0);
            updateView();
        }));
    runAction(eng::sequence(std::move(steps)));
}

void LayerMagicalSale::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    if (widget->tag() == 1)
    {
        playSound("twostoryOnto_htt_zoo");
        sendJavaMessage(kProductCode);
        return;
    }
    closing_ = true;
    // Stops the win sequence, so none of its callbacks runs while the popup closes. It comes
    // before the close so as not to stop actions the close may start on this layer.
    stopAllActions();
    closeEventPopup(this, timeline_.get(), 160, 180);
}
