#pragma once
// The merge board's welcome-back popup after more than two days away: the tutorial overlay greets
// the player, and its tap hands over two chests of kind 0, written at the tap and shown as the
// gift lands (or as the popup leaves, when it goes first).

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

class LayerMergeGuide : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMergeWelcomeBack";
    static constexpr int kGiftChests = 2;

    static LayerMergeGuide* create();
    bool init() override;
    ~LayerMergeGuide() override;
    const char* typeName() const override { return "LayerMergeGuide"; }
    /// The overlay's tap: the gift; once.
    void onGuideTapped();

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* gift_ = nullptr;
    bool given_ = false;
};
