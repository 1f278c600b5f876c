#pragma once
// The harvest icon of the main scene: ripe crops, or the time the crops still grow; a tap on
// ripe crops harvests them on the farm map.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeFarmEventIcon : public eng::Node
{
public:
    static NodeFarmEventIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeFarmEventIcon"; }

    void updateView();
    /// A crop field was built: the icon appears with its ripe animation.
    void show();
    /// A harvest began a new growth period.
    void startCountdown();

    eng::ui::Button* button() const { return button_; }
    eng::ui::Text* label() const { return label_; }

private:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* holder_ = nullptr;
    eng::ui::Text* label_ = nullptr;
    eng::Node* ripeMarks_[3] = {};
    eng::Node* growMark_ = nullptr;
    bool ripe_ = false;
};
