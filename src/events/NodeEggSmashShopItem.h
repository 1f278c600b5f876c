#pragma once
// A pack row of the egg smash shop: the pack at its shop position, its price and items; only the
// top row's buy button is enabled.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerEggSmashShop;

class NodeEggSmashShopItem : public eng::Node
{
public:
    static NodeEggSmashShopItem* create();
    const char* typeName() const override { return "NodeEggSmashShopItem"; }

    /// Binds the row node and adds this row object to the shop under "EggSmashShopItem".
    void setNodes(eng::Node* row, LayerEggSmashShop* shop);
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Flies the row's pack, which was paid before (a free pack at its tap, a bought one by the
    /// purchase poll), and then slides the shop's rows; it adds nothing.
    void playRewardAnimation();

    int packIndex = 0;
    bool isFirst = false;
    eng::Node* row() const { return row_; }
    eng::ui::Button* buyButton() const { return buy_; }

private:
    eng::Node* row_ = nullptr;
    LayerEggSmashShop* shop_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* buy_ = nullptr;
    eng::ui::Text* price_ = nullptr;
    std::array<eng::Node*, 4> groups_{};
    int rewardAnimations_ = 0;
};
