/*
 * Connects the shared badge icon to the magic pair event: the layer's static functions supply the
 * time left, whether a board can be played and how many.
 */
#include "src/minigames/NodeMagicPairIcon.h"

#include "src/minigames/LayerMagicPairEvent.h"

NodeMagicPairIcon::NodeMagicPairIcon()
    : NodeBadgeEventIcon(&LayerMagicPairEvent::getSecondsLeft, kLayoutEntry, kRootName)
{
}

NodeMagicPairIcon* NodeMagicPairIcon::create()
{
    return eng::makeObject<NodeMagicPairIcon>();
}

bool NodeMagicPairIcon::ticketsPay() const
{
    return LayerMagicPairEvent::canPlay();
}

int NodeMagicPairIcon::paidPlays() const
{
    return int(LayerMagicPairEvent::getPlayProgress().plays);
}

void NodeMagicPairIcon::openEvent()
{
    // Passes a function instead of a layer, so creating it is left to openOnMainScene.
    openOnMainScene(LayerMagicPairEvent::kNameEntry,
                    [] { return static_cast<eng::Node*>(LayerMagicPairEvent::create()); });
}
