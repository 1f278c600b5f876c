/*
 * Binds the shared pick-up behaviour to the magnet's name entry and contact tag.
 */
#include "src/runner/NodeRunMagnet.h"

#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"

NodeRunMagnet::NodeRunMagnet() : NodeRunPickUp(run_names::kMagnet, run_tags::kMagnet) {}

NodeRunMagnet* NodeRunMagnet::create()
{
    return eng::makeObject<NodeRunMagnet>();
}
