#include "src/minigames/NodeJigsawIcon.h"

#include "src/core/GameUtils.h"
#include "src/minigames/LayerJigsawEvent.h"

#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
using Jigsaw = LayerJigsawEvent;
}

NodeJigsawIcon::NodeJigsawIcon() : NodeEventIcon(&LayerJigsawEvent::getSecondsLeft, -1) {}

NodeJigsawIcon* NodeJigsawIcon::create()
{
    return eng::makeObject<NodeJigsawIcon>();
}

bool NodeJigsawIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    layout_ = addThemedLayout(kLayoutEntry, "JigsawIconRoot", badge_, badgeText_);
    if (layout_)
    {
        timeline_ = layout_->runTimeline();
        timeline_->play(0, timeline_->frameCount(), true);
    }
    updateView();
    return true;
}

void NodeJigsawIcon::updateView()
{
    const int left = Jigsaw::getSecondsLeft();
    setVisible(left >= 1);
    if (eng::ui::Text* countdown = label())
    {
        countdown->setVisible(left >= 0);
        if (left >= 0)
            countdown->setText(formatTime(left));
    }
    const int tickets = Jigsaw::getTickets();
    const int dice = Jigsaw::getDice();
    if (badgeText_)
        badgeText_->setText(std::to_string(dice + tickets / Jigsaw::kTicketsPerTurn));
    if (badge_)
        badge_->setVisible(tickets > 9 || dice >= 1);
}

void NodeJigsawIcon::openEvent()
{
    openOnMainScene(Jigsaw::kNameEntry, [] { return static_cast<eng::Node*>(Jigsaw::create()); });
}
