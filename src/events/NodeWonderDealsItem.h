#pragma once
// One wonder deal card: a layout node with its timeline (frame 0 locked, 58..137 the unlock, 137
// unlocked) and two faces, each with reward panels for 1, 2 and 4 rewards; the first face shows
// the price, the second holds the buy button with the price inside.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

class LayerWonderDeals;

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeWonderDealsItem : public eng::Node
{
public:
    static constexpr const char* kName = "WonderDealsItem";
    /// The unlocked look of the card's timeline.
    static constexpr int kUnlockedFrame = 137;

    static NodeWonderDealsItem* create();
    const char* typeName() const override { return "NodeWonderDealsItem"; }

    /// Binds the card to its layout node and joins the layer; `index` is the card's place 0..6.
    void setNodes(eng::Node* itemNode, LayerWonderDeals* layer, int index);
    /// Prices, reward panels and the locked or unlocked look from the deal index.
    void updateView();
    void setDeal(int dealIndex, bool unlocked)
    {
        dealIndex_ = dealIndex;
        unlocked_ = unlocked;
    }
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    int dealIndex() const { return dealIndex_; }
    bool isUnlocked() const { return unlocked_; }
    eng::Node* itemNode() const { return item_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    eng::ui::Button* button() const { return button_; }
    eng::ui::Text* priceLabel() const { return price_; }
    eng::ui::Text* buttonPriceLabel() const { return buttonPrice_; }
    /// Panel "Node1", "Node2" or "Node4" of face 0 or 1.
    eng::Node* panel(int face, int n) const;
    /// Reward slot i of the shown panel of a face (null when the deal has fewer rewards).
    eng::Node* rewardSlot(int face, int i) const;

private:
    struct Face
    {
        std::array<eng::Node*, 3> panels{};
        std::array<std::array<eng::Node*, 4>, 3> slots{};
    };

    LayerWonderDeals* layer_ = nullptr;
    eng::Node* item_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<Face, 2> faces_{};
    eng::ui::Text* price_ = nullptr;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* buttonPrice_ = nullptr;
    int index_ = 0;
    int dealIndex_ = 0;
    bool unlocked_ = false;
};
