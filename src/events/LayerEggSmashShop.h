#pragma once
// The egg smash shop: its countdown and four pack rows, the top one for sale (products 62..65).

#include "src/events/NodeEggSmashShopItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Text;
} // namespace eng::ui

class LayerEggSmashShop : public eng::Node
{
public:
    static constexpr int kNameEntry = 572;
    static LayerEggSmashShop* create();
    const char* typeName() const override { return "LayerEggSmashShop"; }
    bool init() override;

    /// Rows 0..3 show the packs at the model's shop position + 0..3; only the top one is for sale.
    void updateView();
    void onTick(float dt);
    /// The slide after a grant: the model has already moved on, the rows follow it.
    void shiftRows();
    void setOverlayVisible(bool visible);
    /// The top row, whose pack is for sale.
    NodeEggSmashShopItem* itemNode() const { return rows_[0].get(); }
    NodeEggSmashShopItem* rowItem(int r) const { return r >= 0 && r < 4 ? rows_[size_t(r)].get() : nullptr; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* overlay_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    std::array<eng::Ptr<NodeEggSmashShopItem>, 4> rows_{};
    std::array<eng::Vec2, 4> positions_{};
    bool closing_ = false;
};
