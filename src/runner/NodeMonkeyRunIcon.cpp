/*
 * Plugs the monkey run into the shared event icon: the constructor hands over the countdown
 * function, layout entry and root name, while the overrides answer from LayerMonkeyRunEvent and
 * pass a factory for the lobby.
 */
#include "src/runner/NodeMonkeyRunIcon.h"

#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/RunNames.h"

NodeMonkeyRunIcon::NodeMonkeyRunIcon()
    : NodeBadgeEventIcon(&LayerMonkeyRunEvent::getSecondsLeft, run_names::kMonkeyRunIconLayout, "MonkeyRunIconRoot")
{
}

NodeMonkeyRunIcon* NodeMonkeyRunIcon::create()
{
    return eng::makeObject<NodeMonkeyRunIcon>();
}

bool NodeMonkeyRunIcon::ticketsPay() const
{
    return LayerMonkeyRunEvent::canPlay();
}

int NodeMonkeyRunIcon::paidPlays() const
{
    return int(LayerMonkeyRunEvent::getPlayProgress().plays);
}

void NodeMonkeyRunIcon::openEvent()
{
    openOnMainScene(run_names::kLobbyName, [] { return static_cast<eng::Node*>(LayerMonkeyRunEvent::create()); });
}
