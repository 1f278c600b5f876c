#pragma once
// The second build mode's chest reward popup, opened by the reward claim of buildings 0 and 1:
// the chest of kind 3 that the claim wrote flies to the coin counter, then the map moves on to
// the next building.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <functional>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeAdReward : public eng::Node
{
public:
    static constexpr int kChestKind = 3;

    /// The chest of kind 3 is granted by the claim that opens the popup; the chest widgets show
    /// it when this popup's flight lands (or when the popup goes first).
    static LayerMergeAdReward* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeAdReward"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void claim();
    /// The chest flying from its picture to the coin counter.
    void flyChest();

    eng::ui::Button* claimButton() const { return claim_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* claim_ = nullptr;
    eng::Node* chest_ = nullptr;
    std::function<void()> landed_;
    bool claimed_ = false;
};
