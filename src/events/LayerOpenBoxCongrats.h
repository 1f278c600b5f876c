#pragma once
// The all-boards congratulation after the 20th board: its coin label counts up to 100,000, then
// the collect button flies the coins (paid with the last key) and the board-reward popup follows.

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

class LayerOpenBoxCongrats : public eng::Node
{
public:
    static constexpr int kNameEntry = 380;
    static constexpr int kLayoutEntry = 502;
    static constexpr int kCountSteps = 120;

    static LayerOpenBoxCongrats* create();
    bool init() override;
    const char* typeName() const override { return "LayerOpenBoxCongrats"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Counts the coin label up to `amount` in 120 steps 0.01 s apart.
    void countUpCoins(int amount);
    /// What the label shows at step k (1..120) of a count up to `amount`.
    static std::string countText(int amount, int k);

    eng::ui::Text* coinText() const { return coinText_; }
    eng::ui::Button* collectButton() const { return button_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* coinText_ = nullptr;
    eng::ui::Button* button_ = nullptr;
    int step_ = 0;
};
