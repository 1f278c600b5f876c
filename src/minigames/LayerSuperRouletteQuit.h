#pragma once
// The super roulette's confirmation before the paid wheel is given up: back to the offer, or give
// it up (the bar back at 0).

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerSuperRouletteQuit : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerSuperRouletteQuit";
    static constexpr const char* kRootName = "SuperRouletteQuitRoot";

    static LayerSuperRouletteQuit* create();
    bool init() override;
    const char* typeName() const override { return "LayerSuperRouletteQuit"; }

private:
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
