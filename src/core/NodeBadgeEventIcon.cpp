/*
 * Builds a looping icon layout once, then rewrites its countdown and badge whenever updateView
 * runs. init makes the first such call itself, after the layout and the countdown label are in
 * place.
 */
#include "src/core/NodeBadgeEventIcon.h"

#include "src/core/GameUtils.h"

#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <string>

bool NodeBadgeEventIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    layout_ = addThemedLayout(layoutEntry_, rootName_, badge_, badgeText_);
    timeline_ = layout_->runTimeline();
    timeline_->play(0, 110, true);
    countdown_ = label();
    updateView();
    return true;
}

void NodeBadgeEventIcon::updateView()
{
    const int left = secondsLeft();
    setVisible(left >= 0);
    // At 0 seconds the icon still shows; below 0 it hides and keeps its old texts.
    if (!countdown_ || left < 0)
        return;
    setCountdownText(formatTime(left));
    const bool pays = ticketsPay();
    if (badge_)
        badge_->setVisible(pays);
    if (pays && badgeText_)
        badgeText_->setText(std::to_string(paidPlays()));
}

void NodeBadgeEventIcon::setCountdownText(const std::string& text)
{
    countdown_->setText(text);
}
