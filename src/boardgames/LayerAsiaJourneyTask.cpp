/*
 * Shows the current journey task and pays it once complete. The progress, target, claim count and
 * time left are read from LayerAsiaJourneyEvent at each refresh, so init only has to find the
 * nodes that updateView rewrites. Both buttons report to onButton, which leads to claim or close.
 * A claim leaves the popup open and shows the next task in it, while close sets closing_ and
 * removes the node after the closing frames.
 */
#include "src/boardgames/LayerAsiaJourneyTask.h"

#include "src/boardgames/AsiaJourneyDicePanels.h"
#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerAsiaJourneyTaskExpired.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/core/CountdownText.h"

#include "engine/actions/Actions.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
using J = LayerAsiaJourneyEvent;
using asia_journey::worldOf;
constexpr const char* kText = "hit_asia_journey.csv";

std::string text(int id)
{
    return LangText::getString(kText, id);
}
} // namespace

LayerAsiaJourneyTask* LayerAsiaJourneyTask::create()
{
    return eng::makeObject<LayerAsiaJourneyTask>();
}

// Puts the target between two phrases of the language file: 20 steps read as phrase 35, "20",
// phrase 36. Rolled points have no closing phrase, and a coin target gets its thousands formatted.
std::string LayerAsiaJourneyTask::describe(int kind, int target)
{
    const std::string n = std::to_string(target);
    switch (EAsiaJourneyTaskType(kind))
    {
    case EAsiaJourneyTaskType::TaskMoveSteps:
        return text(35) + " " + n + " " + text(36);
    case EAsiaJourneyTaskType::TaskUseDice:
        return text(37) + " " + n + " " + text(38);
    case EAsiaJourneyTaskType::TaskRollPoints:
        return text(39) + " " + n;
    case EAsiaJourneyTaskType::TaskCollectCoins:
        return text(40) + " " + LangText::formatThousands(target) + " " + text(41);
    case EAsiaJourneyTaskType::TaskOpenChests:
        return text(42) + " " + n + " " + text(43);
    }
    // The cast accepts any number, so a kind that matches no case ends here with an empty text.
    return {};
}

bool LayerAsiaJourneyTask::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown");
    root_ = loadCentredLayout(this, getTableString(2805));
    root_->setName(kRootName);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 20, false);
    addPopupDim(root_);

    // One handler serves both buttons and tells them apart by tag: 1 is the action button, 0 the
    // close button.
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::Node* panel = tableChild<eng::Node>(root_, 41);
    close_ = tableChild<eng::ui::Button>(panel, 50);
    close_->setTag(0);
    close_->setTouchCallback(handler);
    UiTheme::updateButtonCloseTheme(close_);
    action_ = tableChild<eng::ui::Button>(panel, 2828);
    action_->setTag(1);
    action_->setTouchCallback(handler);
    UiTheme::updateButton85Theme(action_);
    actionText_ = eng::ui::child<eng::ui::Text>(action_, "Text");
    eng::Node* content = tableChild<eng::Node>(panel, 1943);
    LangText::setLangString(tableChild<eng::ui::Text>(content, 89), text(8));
    taskBox_ = tableChild<eng::Node>(content, 45);
    bonusNote_ = tableChild<eng::Node>(content, 2812);
    std::string note = text(9);
    LangText::setLangStringWrapped(tableChild<eng::ui::Text>(bonusNote_, 2813), note, 2);
    bonusOrdinal_ = tableChild<eng::Node>(content, 2815);
    bonusBox_ = tableChild<eng::Node>(content, 2822);
    bonusSpot_ = tableChild<eng::Node>(bonusBox_, 825);
    LangText::setLangString(tableChild<eng::ui::Text>(bonusBox_, 2751), text(11));
    description_ = tableChild<eng::ui::Text>(taskBox_, 225);
    eng::Node* barHolder = tableChild<eng::Node>(taskBox_, 2793);
    bar_ = tableChild<eng::ui::ProgressBar>(barHolder, 56);
    progress_ = tableChild<eng::ui::Text>(barHolder, 2777);
    diceSpot_ = tableChild<eng::Node>(taskBox_, 2765);

    countdown_ = CountdownText::create();
    countdown_->setNodes(tableChild<eng::Node>(content, 265), this, CountdownText::kLayoutFile);
    countdown_->setSeconds(J::getTaskSecondsLeft());
    // The tick refreshes only the time shown; expiry is tested once, when the popup opens.
    schedule([this](float) { countdown_->setSeconds(J::getTaskSecondsLeft()); }, 1.0f, "asia_task_countdown");

    // Filled before the expiry test, so an expired task is seen for a sixth of a second before the
    // new one replaces it.
    updateView();
    if (J::isTaskExpired())
    {
        runAfterDelay(
            this,
            [this]
            {
                // The renewal has to come first, because the view and the countdown then read the
                // new task's values.
                J::renewTask();
                updateView();
                countdown_->setSeconds(J::getTaskSecondsLeft());
                // The notice is added beside this popup, not inside it, and the name lookup keeps
                // it to one. Without a parent the task is still renewed, just without a notice.
                if (parent() && !parent()->childByName(LayerAsiaJourneyTaskExpired::kNodeName))
                    if (LayerAsiaJourneyTaskExpired* notice = LayerAsiaJourneyTaskExpired::create())
                        parent()->addChild(notice, 0, LayerAsiaJourneyTaskExpired::kNodeName);
            },
            1.0f / 6.0f);
    }
    else
    {
        runAfterDelay(
            this,
            [this]
            {
                // The guide is offered only for a task that had not expired, and its instance is
                // looked up when the delay ends, not when the popup opens.
                if (TutorialGuideLayer::instance)
                    TutorialGuideLayer::instance->tryShowAsiaJourneyTaskGuide(taskBox_);
            },
            1.0f / 3.0f);
    }
    return true;
}

void LayerAsiaJourneyTask::updateView()
{
    const int p = J::getTaskProgress();
    const int t = J::getTaskTarget();
    const int m = J::getTasksFinished();
    LangText::setLangString(description_, describe(J::getTaskType(), t));
    // The count is of claims already made: 0, 1 and 2 show the bonus as "1st", "2nd" and "3rd",
    // and 3 hides it. Raising kBonusClaims needs as many more ordinals in the array.
    const bool bonus = m < kBonusClaims;
    bonusNote_->setVisible(bonus);
    bonusOrdinal_->setVisible(bonus);
    bonusBox_->setVisible(bonus);
    static constexpr const char* kOrdinals[3] = {"1st", "2nd", "3rd"};
    if (bonus && m >= 0)
        eng::ui::child<eng::ui::Text>(bonusOrdinal_, "Text")->setText(kOrdinals[m]);
    // Whole-number division drops the fraction, so 1 of 3 gives 33. The target is the divisor and
    // must not be zero.
    bar_->setPercent(float(p * 100 / t));
    progress_->setText(std::to_string(p) + "/" + std::to_string(t));
    LangText::setLangString(actionText_, text(p < t ? 10 : 19));
}

void LayerAsiaJourneyTask::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!sender)
        return;
    pressFeedback(sender, event);
    // Press feedback has already run for this event; only a finished touch acts, and none does
    // once closing has begun.
    if (event != eng::ui::TouchEvent::Ended || closing_)
        return;
    if (sender->tag() == 1)
    {
        playSound("twostoryOnto_shu_good");
        // With the task incomplete, the action button falls through to close, just like the close
        // button.
        if (J::isTaskComplete())
        {
            claim();
            return;
        }
    }
    close();
}

void LayerAsiaJourneyTask::claim()
{
    eng::Node* host = parent() ? parent() : this;
    // Read before the count is raised, since the old value decides the bonus: at 2 the third and
    // last bonus is paid and 3 is stored.
    const int claimed = J::getTasksFinished();
    // The reward, the claim count and the next task are written together at the tap, so a popup
    // closed right after the claim cannot pay the task again.
    {
        eng::KeyValueStore::Batch batch;
        GameItemStore::flyItemEffect(GameItem::AsiaJourneyDice, host, worldOf(diceSpot_),
                                     {float(UiTheme::layoutOffsetX()) + 1171, 140}, 3, 0.6f, true);
        if (claimed < kBonusClaims)
            GameItemStore::flyItemEffect(GameItem::AddFiveCards, host, worldOf(bonusSpot_), {50, 612}, 1, 0.6f, true);
        J::setTasksFinished(claimed + 1);
        J::renewTask();
        batch.commit();
    }
    playSound("twostoryOnto_com_persistence");
    // The button stays off for 1.5 seconds while the old task is still on view; it comes back as
    // updateView brings in the next one.
    action_->setEnabled(false);
    runAction(eng::seq(eng::delay(1.5f), eng::callFunc(
                                             [this]
                                             {
                                                 playSound("twostoryOnto_pos_cloudy");
                                                 action_->setEnabled(true);
                                                 updateView();
                                                 countdown_->setSeconds(J::getTaskSecondsLeft());
                                             })));
}

void LayerAsiaJourneyTask::close()
{
    // Set first, so that further touches cannot start a second closing sequence.
    closing_ = true;
    timeline_->play(80, 100, false);
    playSound("twostoryOnto_thi_tall");
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}
