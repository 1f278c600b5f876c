#pragma once
// The map's villa star counter: shows the star balance; a tap adds 9 stars.

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeVillaStar : public eng::Node
{
public:
    static constexpr int kTapStars = 9;

    static NodeVillaStar* create();
    const char* typeName() const override { return "NodeVillaStar"; }
    /// Binds to its node of the map layout and adds itself to parent.
    void setNodes(eng::Node* parent, eng::Node* hud);
    /// Shows the balance.
    void updatePractice();
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* button() const { return button_; }
    eng::ui::Text* label() const { return label_; }

private:
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* label_ = nullptr;
    int shown_ = 0;
};
