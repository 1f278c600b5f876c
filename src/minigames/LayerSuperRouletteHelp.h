/*
 * A popup node that sets itself up in init() and removes itself after its close button is tapped.
 */
#pragma once
// The super roulette's help page.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerSuperRouletteHelp : public eng::Node
{
public:
    // The wheel screen adds and looks up the page by this name.
    static constexpr const char* kNodeName = "LayerSuperRouletteHelp";
    static constexpr const char* kRootName = "SuperRouletteHelpRoot";

    static LayerSuperRouletteHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerSuperRouletteHelp"; }

private:
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Ptr<eng::ui::Timeline> timeline_;
    // Set at the first accepted tap.
    bool closing_ = false;
};
