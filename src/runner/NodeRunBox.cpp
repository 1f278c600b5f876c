/*
 * Describes the box to NodeRunBlastable; its idle is the blast animation itself, played hidden at
 * set-up and again on the hit, 0.93333 s before removal.
 */
#include "src/runner/NodeRunBox.h"

#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"

namespace
{
constexpr NodeRunBlastable::Kind kBoxKind{
    .nameEntry = run_names::kBox,
    .tag = run_tags::kBox,
    .skeleton = "ear_firmware/ear_column/box.skel",
    .atlas = "ear_firmware/ear_column/box.atlas",
    .idle = "blast",
    .body = {95, 96},
    .blastSeconds = 0.93333f,
};
}

NodeRunBox::NodeRunBox() : NodeRunBlastable(kBoxKind) {}

NodeRunBox* NodeRunBox::create()
{
    return eng::makeObject<NodeRunBox>();
}
