#pragma once
// The map's lives icon: the lives and the time to the next life, or the unlimited mark; the
// refill perk's badge; a tap opens the lives popup, or the refill popup when no life is left.

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeLivesIcon : public eng::Node
{
public:
    static constexpr const char* kLivesPopupName = "LayerLives";
    /// The lives font's mark of unlimited lives.
    static constexpr const char* kUnlimitedText = "8";

    static NodeLivesIcon* create();
    const char* typeName() const override { return "NodeLivesIcon"; }
    void setNodes(eng::Node* parent, eng::Node* hud);
    /// Redraws from the stores; runs every second.
    void refresh();
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* button() const { return button_; }
    eng::ui::Text* countLabel() const { return count_; }
    eng::ui::Text* timeLabel() const { return time_; }
    eng::Node* perkBadge() const { return badge_; }

private:
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* count_ = nullptr;
    eng::ui::Text* time_ = nullptr;
    eng::Node* badge_ = nullptr;
};
