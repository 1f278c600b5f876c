/*
 * Declares a popup node that holds its timeline from opening to closing and a flag against closing
 * twice.
 */
#pragma once
// The decorate-home help page.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerDecorateHomeHelp : public eng::Node
{
public:
    static constexpr int kNameEntry = 5505;
    static constexpr const char* kRootName = "DecorateHomeHelpRoot";

    static LayerDecorateHomeHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerDecorateHomeHelp"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    // Set by the first accepted tap and not reset; the node is not reused after closing.
    bool closing_ = false;
};
