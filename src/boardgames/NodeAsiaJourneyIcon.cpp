/*
 * Binds the icon's layout to the journey's time, dice and tickets. init looks up the widgets and
 * calls updateView, which refreshes the base's part, then the badge, and switches the animation
 * when the answer of hasDice changes.
 */
#include "src/boardgames/NodeAsiaJourneyIcon.h"

#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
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
    using eng::ui::child;
    LayerAsiaJourneyEvent::endTime = -1; // read again from the scheduler
    if (!initOnLayout(kLayoutEntry, kRootName))
        return false;
    timeline_ = timeline();
    // Rests on frame 0, which matches looping_ starting as false; the two must agree for
    // updateView to notice the first change.
    timeline_->play(0, 0, false);
    auto* plate = child<eng::ui::Image>(button(), getTableString(kPlateEntry));
    bindCountdown(plate, child<eng::ui::Text>(plate, "Text"));
    badge_ = child<eng::Node>(button(), getTableString(kBadgeEntry));
    badgeText_ = child<eng::ui::Text>(badge_, "Text");
    updateView();
    return true;
}

void NodeAsiaJourneyIcon::updateView()
{
    NodeEventIcon::updateView();
    // The badge is null until init has found it, so an earlier call refreshes the base part alone.
    if (!badge_)
        return;
    const bool dice = hasDice();
    badge_->setVisible(dice);
    LangText::setLangString(badgeText_, std::to_string(LayerAsiaJourneyEvent::pendingDice()));
    // Acts on a change only, because playing again at each refresh would restart the loop from
    // frame 0.
    if (timeline_ && dice != looping_)
    {
        looping_ = dice;
        if (dice)
            timeline_->play(0, 180, true);
        else
            timeline_->play(0, 0, false);
    }
}
