#pragma once
// Asks whether to start the tower again once its fourth gift is reached.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerJollySantaRestart : public eng::Node
{
public:
    static constexpr int kNameEntry = 97;
    static constexpr int kLayoutEntry = 178;
    static constexpr const char* kRootName = "JollySantaRestartRoot";

    static LayerJollySantaRestart* create();
    bool init() override;
    const char* typeName() const override { return "LayerJollySantaRestart"; }
    /// Tag 0 closes; tag 1 restarts the board's climb, then closes.
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* no_ = nullptr;
    eng::ui::Button* yes_ = nullptr;
};
