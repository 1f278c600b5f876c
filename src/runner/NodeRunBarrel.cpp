/*
 * Describes the barrel to NodeRunBlastable, which does the set-up and the blast, and picks one of
 * three blast animations for each hit.
 */
#include "src/runner/NodeRunBarrel.h"

#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"

#include "engine/base/Random.h"

namespace
{
// The base keeps a reference to this, not a copy, so it must outlive the barrels.
constexpr NodeRunBlastable::Kind kBarrelKind{
    .nameEntry = run_names::kBarrel,
    .tag = run_tags::kBarrel,
    .skeleton = "ear_firmware/ear_dependent/cask.skel",
    .atlas = "ear_firmware/ear_dependent/cask.atlas",
    .idle = "stop",
    .body = {88, 100},
    .blastSeconds = 1.5f,
};
}

NodeRunBarrel::NodeRunBarrel() : NodeRunBlastable(kBarrelKind) {}

NodeRunBarrel* NodeRunBarrel::create()
{
    return eng::makeObject<NodeRunBarrel>();
}

std::string NodeRunBarrel::blastAnimation() const
{
    return std::string("blast_") + char('1' + eng::random::range(0, 2));
}
