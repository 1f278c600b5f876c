/*
 * Runs a paid mode's counter from a one-second tick. setNodes takes over the placeholder node,
 * looks up its parts and starts the tick; from then on the mode's clock picks the on or off part
 * and helps decide whether the node shows at all. A tap ends in either the tip or the derived
 * counter's openShop. Until setNodes has succeeded node_ is null and a tick does nothing.
 */
#include "src/boardgames/AsiaJourneyModeCounter.h"

#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/core/GameEffects.h"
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

void AsiaJourneyModeCounter::setNodes(eng::Node* node, eng::Node* host)
{
    if (!node || !host)
    {
        ENG_LOGW("journey counter %s without its node or host", mode_.name.c_str());
        return;
    }
    node_ = node;
    host_ = host;
    timeline_ = playNodeTimeline(node, getTableString(mode_.layoutEntry), 0, 0, false);
    host->addChild(this, 0, mode_.name);
    button_ = tableChild<eng::ui::Button>(node, 10);
    button_->setTag(0);
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    off_ = tableChild<eng::Node>(button_, 641);
    LangText::setLangString(tableChild<eng::ui::Text>(tableChild<eng::Node>(off_, 824), 679),
                            LangText::getString("hit_asia_journey.csv", 29));
    on_ = tableChild<eng::Node>(button_, 2845);
    countdown_ = tableChild<eng::ui::Text>(tableChild<eng::Node>(on_, 2846), 679);
    tip_ = tableChild<eng::Node>(node, 1097);
    // Scale 0 is the tip's hidden state; only a tap brings it up.
    tip_->setScale(0);
    std::string tipText = LangText::getString("hit_asia_journey.csv", mode_.tipText);
    LangText::setLangStringWrapped(eng::ui::child<eng::ui::Text>(tip_, "Text"), tipText, 2);
    schedule([this](float) { onTick(); }, 1.0f, "journey_mode_tick");
    refresh();
    onTick();
}

void AsiaJourneyModeCounter::refresh()
{
    const int left = mode_.secondsLeft();
    off_->setVisible(left <= 0);
    on_->setVisible(left > 0);
    countdown_->setText(formatTimeShort(left > 0 ? left : 0));
}

void AsiaJourneyModeCounter::onTick()
{
    if (!node_)
        return;
    refresh();
    if (mode_.secondsLeft() > 0)
    {
        node_->setVisible(true);
        return;
    }
    // The last digit of the minute picks the block: at minute 37 it is 7, so `late` is true and
    // the counter with showsInLateMinutes has its turn; at minute 33 the other one does. A running
    // mode on the other counter hides this one in both blocks.
    const bool late = currentMinute() % 10 >= 5;
    node_->setVisible(mode_.otherSecondsLeft() <= 0 && late == mode_.showsInLateMinutes);
}

void AsiaJourneyModeCounter::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    // A running mode blocks its shop only while dice are left to spend; with none left the shop
    // opens even though time remains.
    if (mode_.secondsLeft() > 0 && LayerAsiaJourneyEvent::getDice() > 0)
    {
        // Stopping the earlier run first lets a quick second tap restart the tip from scale 0
        // instead of having two sequences scale it at once.
        tip_->stopAllActions();
        tip_->setScale(0);
        tip_->runAction(eng::seq(eng::scaleTo(0.2f, 1.0f), eng::delay(2.0f), eng::scaleTo(0.2f, 0.0f)));
        return;
    }
    if (host_ && host_->parent())
        openShop(host_->parent());
}
