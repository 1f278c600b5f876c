#pragma once
// A finished room's top reward, paid at the collect in one batch with the end of the chain; then
// room 0's door opens, or after room 1 the closing notice.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerDecorateHomeTopWin : public eng::Node
{
public:
    static constexpr int kNameEntry = 5747;
    static constexpr const char* kRootName = "DecorateHomeTopWinRoot";

    static LayerDecorateHomeTopWin* create();
    bool init() override;
    const char* typeName() const override { return "LayerDecorateHomeTopWin"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* collectButton() const { return button_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    std::array<eng::Node*, 3> slots_{};
};
