#pragma once
// The grand prize after the twelfth bingo stage: 77,777 coins and five each of two boosters. The
// prize is written when the stage ends; the button only flies it to the counters, then the
// restart popup follows.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class LayoutRoot;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerBingoGrandPrize : public eng::Node
{
public:
    static constexpr const char* kName = "LayerBingoGrandPrize";
    static constexpr const char* kLayout = "panda_bingo/bingo_grand_prize.csb";
    static constexpr const char* kRootName = "BingoGrandPrizeRoot";

    static LayerBingoGrandPrize* create();
    bool init() override;
    const char* typeName() const override { return "LayerBingoGrandPrize"; }
    eng::ui::Button* button() const { return button_; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* prizes_[3] = {};
};
