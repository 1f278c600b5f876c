#pragma once
// The notice the task popup shows over itself when it found the task expired; it grants nothing.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerAsiaJourneyTaskExpired : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerAsiaJourneyTaskExpired";
    static constexpr const char* kRootName = "AsiaJourneyTaskExpiredRoot";

    static LayerAsiaJourneyTaskExpired* create();
    bool init() override;
    const char* typeName() const override { return "LayerAsiaJourneyTaskExpired"; }

    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
