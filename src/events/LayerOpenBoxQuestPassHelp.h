#pragma once
// The open-box pass's help page: three lines and a label, closed with its own frames.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerOpenBoxQuestPassHelp : public eng::Node
{
public:
    static constexpr int kNameEntry = 441;
    static constexpr int kLayoutEntry = 467;

    static LayerOpenBoxQuestPassHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerOpenBoxQuestPassHelp"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
};
