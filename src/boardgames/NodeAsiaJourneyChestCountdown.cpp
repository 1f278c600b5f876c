/*
 * Drives the bonus timer's display on a node of the host's layout, while this object itself is an
 * otherwise empty child of the host that carries the schedule. setNodes binds the widgets, fills
 * the reward bubble once and starts a tick each second. The tick rewrites both time texts and
 * shows or hides the node, and a tap opens the bubble for a moment.
 */
#include "src/boardgames/NodeAsiaJourneyChestCountdown.h"

#include "src/boardgames/LayerAsiaJourneyBuild.h"
#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace
{
using J = LayerAsiaJourneyEvent;

} // namespace

NodeAsiaJourneyChestCountdown* NodeAsiaJourneyChestCountdown::create()
{
    return eng::makeObject<NodeAsiaJourneyChestCountdown>();
}

std::string NodeAsiaJourneyChestCountdown::nodeName()
{
    return getTableString(2934);
}

void NodeAsiaJourneyChestCountdown::setNodes(eng::Node* node, eng::Node* host)
{
    // Leaves node_ null, which turns a later onTick into a no-op.
    if (!node || !host)
    {
        ENG_LOGW("journey bonus countdown without its node or host");
        return;
    }
    node_ = node;
    const bool guided = J::getGuideStep() > 5;
    // Up to guide step 5 the timeline gets an end frame of 0 and no loop; onTick starts it once
    // step 6 is reached.
    timeline_ = playNodeTimeline(node, getTableString(2951), 0, guided ? 220 : 0, guided);
    host->addChild(this, 0, nodeName());
    button_ = tableChild<eng::ui::Button>(node, 10);
    button_->setTag(0);
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    countdown_ = tableChild<eng::ui::Text>(tableChild<eng::Node>(node, 2846), 679);
    bubble_ = tableChild<eng::Node>(node, 2959);
    bubble_->setScale(0);
    bubbleText_ = tableChild<eng::ui::Text>(bubble_, 2960);
    const int b = LayerAsiaJourneyBuild::buildingIndex;
    for (int i = 0; i < 3; ++i)
    {
        // Rewards lie in one flat list, three per building: building 2 uses entries 6 to 8. A
        // negative building or an index past the end leaves the remaining slots empty, and
        // rewardCounts must be as long as rewardItems.
        const size_t k = size_t(3 * b + i);
        if (b < 0 || k >= LayerAsiaJourneyBuild::rewardItems.size())
            break;
        eng::Node* slot = eng::ui::child<eng::Node>(bubble_, getTableString(382) + std::to_string(i));
        if (eng::Node* icon = GameItemStore::getNode(toGameItem(LayerAsiaJourneyBuild::rewardItems[k]),
                                                     LayerAsiaJourneyBuild::rewardCounts[k], 20, true))
        {
            icon->setScale(0.39f);
            slot->addChild(icon);
        }
    }
    // Fills the texts at once instead of waiting for the first scheduled tick.
    onTick();
    schedule([this](float) { onTick(); }, 1.0f, "journey_bonus_tick");
}

void NodeAsiaJourneyChestCountdown::onTick()
{
    if (!node_)
        return;
    const int left = J::getBuildingTimerSecondsLeft(LayerAsiaJourneyBuild::buildingIndex);
    // Without the isPlaying test the animation would jump back to frame 0 every second.
    if (J::getGuideStep() >= 6 && timeline_ && !timeline_->isPlaying())
        timeline_->play(0, 150, true);
    const std::string time = formatTimeShort(left > 0 ? left : 0);
    countdown_->setText(time);
    LangText::setLangString(bubbleText_, LangText::getString("hit_asia_journey.csv", 14) + time);
    // Hides the layout's node, not this object, so the ticks can show it again when a timer runs.
    node_->setVisible(left > 0);
}

void NodeAsiaJourneyChestCountdown::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    // A tap while the bubble is open drops the earlier sequence; otherwise its closing step would
    // shrink the bubble opened by the new tap.
    bubble_->stopAllActions();
    bubble_->setScale(0);
    bubble_->runAction(eng::seq(eng::scaleTo(0.2f, 1.0f), eng::delay(2.0f), eng::scaleTo(0.2f, 0.0f)));
}
