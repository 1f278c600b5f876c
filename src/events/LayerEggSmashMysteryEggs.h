#pragma once
// The notice after a grand prize; closing it lays the board's next stage.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerEggSmashMysteryEggs : public eng::Node
{
public:
    static constexpr const char* kName = "LayerEggSmashMysteryEggs";
    static LayerEggSmashMysteryEggs* create();
    const char* typeName() const override { return "LayerEggSmashMysteryEggs"; }
    bool init() override;
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
