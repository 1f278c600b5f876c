#pragma once
// The dream dash's one-page rules popup, opened from the level map and from the board.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerDreamDashHelp : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerDreamDashHelp";

    static LayerDreamDashHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerDreamDashHelp"; }
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    eng::ui::Button* closeButton() const { return close_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
};
