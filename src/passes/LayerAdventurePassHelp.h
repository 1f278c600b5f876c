/*
 * Declares the help popup: create() builds it, init() fills it in, and the close button's handler
 * plays timeline_ out and removes the node, with closing_ blocking repeats.
 */
#pragma once
// The adventure pass's help page.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerAdventurePassHelp : public eng::Node
{
public:
    static LayerAdventurePassHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerAdventurePassHelp"; }
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
