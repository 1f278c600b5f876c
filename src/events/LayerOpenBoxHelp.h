#pragma once
// The open-box help page: its title and three lines, closed with its own frames.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerOpenBoxHelp : public eng::Node
{
public:
    static constexpr const char* kName = "LayerOpenBoxHelp";
    static constexpr int kLayoutEntry = 482;

    static LayerOpenBoxHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerOpenBoxHelp"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
};
