/*
 * Numbers touches as they begin and climbs from their claimers through the parents, storing the
 * first number that reaches the watched node.
 */
#include "engine/input/TouchTrail.h"

#include "engine/input/TouchDispatch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

namespace eng
{

TouchTrail::TouchTrail(Node* node) : node_(node)
{
    Stage::instance().touches().setBeganWatch(
        [this](const std::vector<Node*>& claimers)
        {
            ++begun_;
            for (const Node* claimer : claimers)
                for (const Node* n = claimer; n && reachedBy_ == 0; n = n->parent())
                    if (n == node_.get())
                        reachedBy_ = begun_;
        });
}

TouchTrail::~TouchTrail()
{
    // The watch captures this, so it must not outlive the trail.
    Stage::instance().touches().setBeganWatch(nullptr);
}

} // namespace eng
