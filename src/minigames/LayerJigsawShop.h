#pragma once
// The jigsaw dice shop: three packs of coins, boosters and dice, bought by product code 87..89.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerJigsawShop : public eng::Node
{
public:
    /// The shop's node name beside the event layer.
    static constexpr int kNameEntry = 5621;
    static constexpr const char* kRootName = "JigsawShopRoot";

    static LayerJigsawShop* create();
    bool init() override;
    const char* typeName() const override { return "LayerJigsawShop"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Tag 0 close, 1..3 the packs.
    eng::ui::Button* button(int tag) const { return buttons_[size_t(tag)]; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::ui::Button*, 4> buttons_{};
    bool closing_ = false;
};
