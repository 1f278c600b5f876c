#pragma once
// The bonus countdown of the journey's building board: the time left of the current building's
// one-hour bonus timer (shown only while it runs) and a bubble of the building's three rewards.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeAsiaJourneyChestCountdown : public eng::Node
{
public:
    static NodeAsiaJourneyChestCountdown* create();
    const char* typeName() const override { return "NodeAsiaJourneyChestCountdown"; }

    /// Takes its place on `node` of the host's layout and joins `host` under its name.
    void setNodes(eng::Node* node, eng::Node* host);
    void onTick();
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    eng::Node* node() const { return node_; }
    static std::string nodeName();

    eng::ui::Text* countdown() const { return countdown_; }
    eng::ui::Text* bubbleText() const { return bubbleText_; }
    eng::Node* bubble() const { return bubble_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

private:
    eng::Node* node_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    eng::Node* bubble_ = nullptr;
    eng::ui::Text* bubbleText_ = nullptr;
};
