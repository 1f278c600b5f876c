#pragma once
// The decorate-home shop: the paid pack (message 123) and two chests, locked until the pack is
// bought and claimable once per purchase; once both are claimed the pack is on sale again.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerDecorateHomeShop : public eng::Node
{
public:
    static constexpr int kNameEntry = 5504;
    static constexpr const char* kRootName = "DecorateHomeShopRoot";
    /// Set while a locked chest plays its refusal wobble (chest 1, chest 2).
    static std::array<bool, 2> wobbling;

    static LayerDecorateHomeShop* create();
    bool init() override;
    const char* typeName() const override { return "LayerDecorateHomeShop"; }
    void updateView();
    /// updateView, then the shop's frames 110..129.
    void playUnlock();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* button(int tag) const { return tag >= 0 && tag < 4 ? buttons_[size_t(tag)] : nullptr; }

private:
    void claimChest(int chest);

    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::Node*, 3> panels_{};
    std::array<eng::ui::Button*, 4> buttons_{};
};
