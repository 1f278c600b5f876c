#pragma once
// The map's timed level-coin bonus icon: shown while the bonus window runs, with the time left;
// a tap opens its information popup.

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeLevelCoinBonus : public eng::Node
{
public:
    static constexpr const char* kName = "ItemLevelCoin100Per";

    static NodeLevelCoinBonus* create();
    const char* typeName() const override { return "NodeLevelCoinBonus"; }
    void setNodes(eng::Node* parent, eng::Node* hud);
    /// Shown exactly while at least a second of the bonus is left; runs every second.
    void refresh();
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* button() const { return button_; }
    eng::ui::Text* timeLabel() const { return time_; }

private:
    eng::Node* hud_ = nullptr;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* time_ = nullptr;
};
