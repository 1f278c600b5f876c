/*
 * Builds the spin badge and refreshes it with the countdown, telling subclasses through
 * onBadgeShown when it appears or goes.
 */
#include "src/minigames/NodeWheelIcon.h"

#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

bool NodeWheelIcon::init()
{
    // Created before the base init, so the badge already exists if updateView runs from there.
    badge_ = eng::Node::create();
    badge_->setName(getTableString(121));
    badge_->setPosition(40, 40);
    badgeText_ = eng::ui::Text::create();
    badgeText_->setName("Text");
    badge_->addChild(badgeText_);
    if (!NodeEventIcon::init())
        return false;
    addChild(badge_, 1);
    applyCountdownTheme();
    updateView();
    return true;
}

void NodeWheelIcon::updateView()
{
    const int left = secondsLeft_();
    setVisible(left >= 1);
    if (label() && left >= 0)
        label()->setText(formatTime(left));
    if (!badge_)
        return;
    // Whole division drops the rest: 25 tickets at a cost of 10 give 2 spins.
    const int spins = tickets_() / spinCost_;
    const bool shown = spins >= 1;
    const bool changed = shown != badge_->isVisible();
    badge_->setVisible(shown);
    if (shown)
        badgeText_->setText(std::to_string(spins));
    if (changed || !initialised_)
        onBadgeShown(shown);
    initialised_ = true;
}
