#pragma once
// The top reward after all 30 pictures: 100,000 coins, 5 x item 2 and 3 x item 1, paid at the
// collect once (with the find's step in one batch); then the restart notice.

#include "src/core/HeldCoins.h"
#include "src/core/PopupLayout.h"

#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaHomeFoundAllWon : public eng::Node
{
public:
    static constexpr int kNameEntry = 1368;

    static LayerPandaHomeFoundAllWon* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaHomeFoundAllWon"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* collectButton() const { return collect_; }

private:
    PopupParts parts_;
    eng::ui::Button* collect_ = nullptr;
    std::array<eng::Node*, 3> slots_{};
    HeldCoins heldCoins_;
};
