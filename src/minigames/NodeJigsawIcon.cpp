/*
 * Supplies the shared badge icon with the jigsaw event's time, its count of paid rolls and the
 * layer to open.
 */
#include "src/minigames/NodeJigsawIcon.h"

#include "src/minigames/LayerJigsawEvent.h"

#include "engine/ui/Text.h"

#include <string>

namespace
{
using Jigsaw = LayerJigsawEvent;
}

NodeJigsawIcon::NodeJigsawIcon() : NodeBadgeEventIcon(&LayerJigsawEvent::getSecondsLeft, kLayoutEntry, "JigsawIconRoot")
{
}

NodeJigsawIcon* NodeJigsawIcon::create()
{
    return eng::makeObject<NodeJigsawIcon>();
}

void NodeJigsawIcon::updateView()
{
    NodeBadgeEventIcon::updateView();
    // Written after the shared view has run, so this number is the one that stays.
    if (eng::ui::Text* count = badgeText())
        count->setText(std::to_string(paidPlays()));
}

bool NodeJigsawIcon::ticketsPay() const
{
    // One die is enough, whatever the tickets.
    return Jigsaw::getTickets() > 9 || Jigsaw::getDice() >= 1;
}

int NodeJigsawIcon::paidPlays() const
{
    // Integer division drops a started turn: at 10 tickets a turn, 2 dice and 37 tickets give 2 +
    // 3 = 5.
    return Jigsaw::getDice() + Jigsaw::getTickets() / Jigsaw::kTicketsPerTurn;
}

void NodeJigsawIcon::openEvent()
{
    openOnMainScene(Jigsaw::kNameEntry, [] { return static_cast<eng::Node*>(Jigsaw::create()); });
}
