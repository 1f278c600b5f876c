/*
 * Keeps the board's task icon in step with the journey task and opens the task layer on a tap.
 * setNodes binds the icon to its layout node and subscribes to the task-changed notification; each
 * notification runs updateView, which redraws the whole state from the event's stored values. That
 * view has three outcomes: quiet, finished with a bubble now and then, and expired with a blinking
 * mark.
 */
#include "src/boardgames/AsiaJourneyTaskIcon.h"

#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerAsiaJourneyTask.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
using J = LayerAsiaJourneyEvent;

} // namespace

AsiaJourneyTaskIcon* AsiaJourneyTaskIcon::create()
{
    return eng::makeObject<AsiaJourneyTaskIcon>();
}

AsiaJourneyTaskIcon::~AsiaJourneyTaskIcon()
{
    // The observer's callback captures `this`, so it has to be gone before the object is, or the
    // next task change would call into freed memory.
    eng::Notifications::instance().removeAllObservers(this);
}

void AsiaJourneyTaskIcon::setNodes(eng::Node* node, eng::Node* parent)
{
    // With either node missing nothing is bound or subscribed, and node_ stays null, which
    // updateView checks.
    if (!node || !parent)
        return;
    node_ = node;
    parent_ = parent;
    timeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(3041));
    // The icon also works without its timeline, so each later use is guarded the same way. Frame 0
    // is the resting pose.
    if (timeline_)
    {
        node->runAction(timeline_.get());
        timeline_->gotoFrameAndPause(0);
    }
    parent->addChild(this, 0, kNodeName);
    button_ = tableChild<eng::ui::Button>(tableChild<eng::Node>(node, 170), 10);
    button_->setTag(0);
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    eng::Node* panel = tableChild<eng::Node>(button_, 294);
    LangText::setLangString(tableChild<eng::ui::Text>(panel, 3047), LangText::getString("hit_asia_journey.csv", 8));
    bar_ = tableChild<eng::ui::ProgressBar>(panel, 56);
    count_ = tableChild<eng::ui::Text>(panel, 2777);
    panelMark_ = tableChild<eng::Node>(panel, 3051);
    expiredMark_ = tableChild<eng::Node>(button_, 3045);
    bubble_ = tableChild<eng::Node>(node, 2789);
    bubbleText_ = tableChild<eng::ui::Text>(tableChild<eng::Node>(bubble_, 724), 3054);
    eng::Notifications::instance().addObserver(this, "aisa_task_changed", [this] { updateView(); });
    // A zero stamp makes the pause count from game time 0, not from the moment the icon appears,
    // so a task already finished can show its bubble at once.
    bubbleStamp_ = 0;
    updateView();
}

void AsiaJourneyTaskIcon::updateView()
{
    if (!node_)
        return;
    const int p = J::getTaskProgress();
    const int t = J::getTaskTarget();
    count_->setText(std::to_string(p) + "/" + std::to_string(t));
    // The casts keep the fraction: 3 of 12 gives 25 percent, where integer division would give 0.
    bar_->setPercent(float(p) / float(t) * 100.0f);
    const bool expired = J::isTaskExpired();
    panelMark_->setVisible(expired);
    expiredMark_->setVisible(expired);
    // Each update starts by stopping the bubble and the blinking, so notifications that arrive
    // close together do not pile up actions on the same nodes.
    bubble_->stopAllActions();
    bubble_->setScale(0);
    expiredMark_->stopAllActions();
    if (!expired)
    {
        const int now = getGameTime();
        // An unfinished task stays quiet, and so does a finished one whose bubble was last shown
        // less than kBubblePause ago; both rest on frame 0.
        if (p < t || now - bubbleStamp_ < kBubblePause)
        {
            if (timeline_)
                timeline_->gotoFrameAndPause(0);
            return;
        }
        if (timeline_)
            timeline_->play(0, 100, true);
        // Stamped only when the bubble is really shown, so the updates skipped in between do not
        // lengthen the pause.
        bubbleStamp_ = now;
        // Scaled to -1: the bubble's art is drawn mirrored on both axes.
        bubble_->runAction(eng::seq(eng::scaleTo(0.2f, -1.0f), eng::delay(5.0f), eng::scaleTo(0.2f, 0.0f)));
        expiredMark_->setColor({255, 255, 255});
        LangText::setLangString(bubbleText_, LangText::getString("hit_asia_journey.csv", 13));
        count_->setColor({255, 255, 255});
        return;
    }
    expiredMark_->setColor({255, 0, 0});
    // One blink takes two fades of 0.8333 s, and it repeats until the next update stops it.
    expiredMark_->runAction(eng::repeatForever(eng::seq(eng::fadeTo(0.8333f, 0), eng::fadeTo(0.8333f, 200))));
    LangText::setLangString(bubbleText_, LangText::getString("hit_asia_journey.csv", 22));
    if (timeline_)
        timeline_->play(0, 100, true);
    // The expired bubble neither checks nor sets bubbleStamp_, so it plays again at every update
    // while the task is expired.
    bubble_->runAction(
        eng::seq(eng::delay(0.7f), eng::scaleTo(0.2f, -1.0f), eng::delay(2.0f), eng::scaleTo(0.2f, 0.0f)));
    count_->setColor({255, 0, 0});
}

void AsiaJourneyTaskIcon::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // Called for each touch event, ahead of the filter that lets only Ended open the task.
    pressFeedback(sender, event);
    if (event != eng::ui::TouchEvent::Ended || !parent_)
        return;
    playSound("twostoryOnto_htt_zoo");
    // The task layer goes one level above the icon's parent when there is one, else on the parent
    // itself. The name check runs on that same host, so only one task layer can be open there.
    eng::Node* host = parent_->parent() ? parent_->parent() : parent_;
    if (host->childByName(LayerAsiaJourneyTask::kNodeName))
        return;
    if (LayerAsiaJourneyTask* task = LayerAsiaJourneyTask::create())
        host->addChild(task, 0, LayerAsiaJourneyTask::kNodeName);
}
