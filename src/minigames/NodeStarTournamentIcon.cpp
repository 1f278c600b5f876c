#include "src/minigames/NodeStarTournamentIcon.h"

#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerStarTournamentEvent.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

using T = LayerStarTournamentEvent;

NodeStarTournamentIcon::NodeStarTournamentIcon() : NodeEventIcon(&T::getSecondsLeft, 4) {}

NodeStarTournamentIcon::~NodeStarTournamentIcon()
{
    eng::Notifications::instance().removeAllObservers(this);
}

NodeStarTournamentIcon* NodeStarTournamentIcon::create()
{
    return eng::makeObject<NodeStarTournamentIcon>();
}

bool NodeStarTournamentIcon::init()
{
    const int left = T::getSecondsLeft();
    if (left >= 1 && left <= T::kDuration)
        T::loadBotStars();
    placeGroup_ = eng::Node::create();
    placeGroup_->setName(getTableString(121));
    placeGroup_->setPosition(40, 40);
    placeText_ = eng::ui::Text::create();
    placeText_->setName("Text");
    placeGroup_->addChild(placeText_);
    if (!NodeEventIcon::init())
        return false;
    addChild(placeGroup_, 1);
    applyCountdownTheme();
    eng::Notifications::instance().addObserver(this, "update_monthly_icon", [this] { updateView(); });
    updateView();
    return true;
}

void NodeStarTournamentIcon::updateView()
{
    const int left = T::getSecondsLeft();
    setVisible(left >= 0);
    if (label())
        label()->setText(formatTime(left));
    if (!placeGroup_)
        return;
    const int rank = T::getPlayerRank();
    placeGroup_->setVisible(rank <= 28);
    if (rank <= 28)
        placeText_->setText(std::to_string(rank + 1));
}
