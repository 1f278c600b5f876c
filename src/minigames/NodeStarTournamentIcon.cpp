#include "src/minigames/NodeStarTournamentIcon.h"

#include "src/minigames/LayerStarTournamentEvent.h"

NodeStarTournamentIcon::NodeStarTournamentIcon() : NodeEventIcon(&LayerStarTournamentEvent::getSecondsLeft, 4) {}

NodeStarTournamentIcon* NodeStarTournamentIcon::create()
{
    return eng::makeObject<NodeStarTournamentIcon>();
}
