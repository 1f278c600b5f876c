#pragma once
// The cool-down badge of a board generator that recharges: a ring filling as the cool-down runs,
// refreshed every second; when the time is reached it hides and the generator recharges.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class LayoutRoot;
class RingProgress;
} // namespace eng::ui

class NodeMergeItem;

class ItemMergeBuildV2Count : public eng::Node
{
public:
    static ItemMergeBuildV2Count* create();
    bool init() override;
    const char* typeName() const override { return "ItemMergeBuildV2Count"; }

    /// Binds the generator (not owned; the badge is its child), starts the 1 s tick and runs it.
    void setItem(NodeMergeItem* item);
    void updateView();
    eng::ui::RingProgress* ring() const { return ring_; }

private:
    NodeMergeItem* item_ = nullptr;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::ui::RingProgress* ring_ = nullptr;
};
