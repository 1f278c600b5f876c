#pragma once
// The merge chest popup: the chests waiting in MergeConfig slots 52..54 (kinds 0, 1, 2) show,
// fly to the chest counter and move into the chest counts, the slots emptied in the same write.
// A popup gone before that leaves them waiting for the next one.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <vector>

class LayerMergeChestOffer : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMergePlateAddChest";

    static LayerMergeChestOffer* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeChestOffer"; }
    const std::vector<eng::Node*>& chests() const { return chests_; }
    /// Moves the waiting chests into the chest counts; once.
    void handOver();

private:
    void flyChests();

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* holder_ = nullptr;
    std::vector<eng::Node*> chests_;
    bool handedOver_ = false;
};
