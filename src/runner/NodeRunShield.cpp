#include "src/runner/NodeRunShield.h"

#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"

NodeRunShield::NodeRunShield() : NodeRunPickUp(run_names::kShield, run_tags::kShield) {}

NodeRunShield* NodeRunShield::create()
{
    return eng::makeObject<NodeRunShield>();
}
