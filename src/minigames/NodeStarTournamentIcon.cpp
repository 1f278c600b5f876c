/*
 * Extends the countdown icon with a badge for the player's place. init builds the layout, binds
 * the countdown and subscribes to a notification whose handler calls updateView, which lets the
 * base refresh first and then sets the badge.
 */
#include "src/minigames/NodeStarTournamentIcon.h"

#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerStarTournamentEvent.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

using T = LayerStarTournamentEvent;

NodeStarTournamentIcon::NodeStarTournamentIcon() : NodeEventIcon(&T::getSecondsLeft, 4) {}

NodeStarTournamentIcon::~NodeStarTournamentIcon()
{
    // The observer's callback captures this, so it must be gone before the icon is.
    eng::Notifications::instance().removeAllObservers(this);
}

NodeStarTournamentIcon* NodeStarTournamentIcon::create()
{
    return eng::makeObject<NodeStarTournamentIcon>();
}

bool NodeStarTournamentIcon::init()
{
    using eng::ui::child;
    const int left = T::getSecondsLeft();
    if (left >= 1 && left <= T::kDuration)
        T::loadBotStars();
    if (!initOnLayout(kLayoutEntry, kRootName))
        return false;
    timeline()->play(0, 0, false);
    placeGroup_ = child<eng::Node>(layout(), getTableString(kBadgeEntry));
    placeText_ = child<eng::ui::Text>(placeGroup_, "Text");
    auto* plate = child<eng::ui::Image>(layout(), getTableString(kPlateEntry));
    bindCountdown(plate, child<eng::ui::Text>(plate, "Text"));
    eng::Notifications::instance().addObserver(this, "update_monthly_icon", [this] { updateView(); });
    updateView();
    return true;
}

void NodeStarTournamentIcon::updateView()
{
    NodeEventIcon::updateView();
    // placeGroup_ is null until init has found it, so an earlier call refreshes the base part
    // alone.
    if (!placeGroup_)
        return;
    const int rank = T::getPlayerRank();
    // Rank counts from zero: 28 shows as 29, and 29 hides the badge.
    placeGroup_->setVisible(rank <= 28);
    if (rank <= 28)
        LangText::setLangString(placeText_, std::to_string(rank + 1));
}
