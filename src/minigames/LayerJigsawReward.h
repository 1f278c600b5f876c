#pragma once
// The jigsaw die's result popup: what the roll paid (written with the roll); its button flies the
// item, or lands the piece on the event layer, then leaves. With no dice left the dice shop opens.

#include "src/core/GameItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerJigsawReward : public eng::Node
{
public:
    static constexpr const char* kName = "LayerJigsawReward";
    static constexpr const char* kLayout = "jigsaw/jigsaw_reward.csb";
    static constexpr const char* kRootName = "JigsawRewardRoot";

    static LayerJigsawReward* create();
    bool init() override;
    const char* typeName() const override { return "LayerJigsawReward"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    /// The item shown and its count; JigsawPiece for a piece.
    Item payout() const { return payout_; }
    eng::ui::Button* button() const { return button_; }
    /// Seconds from the button to the popup's leave.
    float waitSeconds() const { return wait_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* cell_ = nullptr;
    Item payout_{};
    float wait_ = 0;
    bool closing_ = false;
};
