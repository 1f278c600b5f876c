#pragma once
// The panda maze's shop: four paid packs of maze tickets, coins and boosters (codes 116 to 119);
// it stays open across purchases, each of which completes in its own popup.

#include "src/boardgames/PandaMazePopup.h"

#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
}

class LayerPandaMazeGoods : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerPandaMazeGhostlyGoods";
    static constexpr const char* kRootName = "PandaMazeGoodsRoot";
    static constexpr int kTagClose = 0;

    static LayerPandaMazeGoods* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazeGoods"; }
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    /// Tag 0 the close button, 1 to 4 the packs' buy buttons.
    eng::ui::Button* button(int tag) const { return tag >= 0 && tag < 5 ? buttons_[size_t(tag)] : nullptr; }

private:
    MazePopupParts parts_;
    std::array<eng::ui::Button*, 5> buttons_{};
};
