#pragma once
// The prize popup of a smash: the revealed reward and its claim button. The prize waits in the
// model as pending until the claim, which pays it (a box's contents drawn then) in one save with
// clearing it; the flights and the box openings only show what was paid.

#include "src/core/GameItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <vector>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerEggSmashPrizeBox : public eng::Node
{
public:
    static constexpr int kNameEntry = 934;
    static LayerEggSmashPrizeBox* create();
    const char* typeName() const override { return "LayerEggSmashPrizeBox"; }
    bool init() override;
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    int cell() const { return cell_; }
    /// What a small box (2,000 coins and a booster) or a big box (two boosters and 2,000..5,000
    /// coins) pays, drawn now.
    static std::vector<Item> drawSmallBox();
    static std::vector<Item> drawBigBox();
    /// What the claim paid.
    const std::vector<Item>& paid() const { return paid_; }
    eng::ui::Button* claimButton() const { return claim_; }

private:
    void playBoxAnimation(bool big);
    void finish(float delay);

    int cell_ = -1;
    int item_ = -1;
    int count_ = 0;
    std::vector<Item> paid_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* claim_ = nullptr;
    eng::Node* holder_ = nullptr;
    eng::Node* panel_ = nullptr;
};
