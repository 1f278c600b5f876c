#include "src/boardgames/NodeAsiaJourneyIcon.h"

#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/StringTable.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

NodeAsiaJourneyIcon::NodeAsiaJourneyIcon() : NodeEventIcon(&LayerAsiaJourneyEvent::getSecondsLeft, 16) {}

NodeAsiaJourneyIcon* NodeAsiaJourneyIcon::create()
{
    return eng::makeObject<NodeAsiaJourneyIcon>();
}

bool NodeAsiaJourneyIcon::hasDice()
{
    return LayerAsiaJourneyEvent::getTickets() > 11 || LayerAsiaJourneyEvent::getDice() >= 1;
}

bool NodeAsiaJourneyIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    LayerAsiaJourneyEvent::endTime = -1; // read again from the scheduler
    timeline_ = playNodeTimeline(this, getTableString(3069), 0, 0, false);
    if (GameConfig::ui_theme >= 1 && GameConfig::ui_theme <= 6)
    {
        button()->loadTextureNormal(countdownImage(GameConfig::ui_theme));
        label()->setTextColor({255, 255, 255});
    }
    badgeText_ = addBadge(badge_);
    updateView();
    return true;
}

void NodeAsiaJourneyIcon::updateView()
{
    NodeEventIcon::updateView();
    if (!badge_)
        return;
    const bool dice = hasDice();
    badge_->setVisible(dice);
    badgeText_->setText(std::to_string(LayerAsiaJourneyEvent::pendingDice()));
    if (timeline_ && dice != looping_)
    {
        looping_ = dice;
        if (dice)
            timeline_->play(0, 180, true);
        else
            timeline_->play(0, 0, false);
    }
}
