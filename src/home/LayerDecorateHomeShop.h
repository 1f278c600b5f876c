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
    /// The wobble: a 0.3 s wait and five turns of 8, 12, 10, 6 and 4 frames (58/60 s in all).
    static constexpr float kWobbleWait = 0.3f;
    static constexpr std::array<float, 5> kWobbleTurns = {8 / 60.0f, 12 / 60.0f, 10 / 60.0f, 6 / 60.0f, 4 / 60.0f};
    /// After a claim the close button returns after this long; after the second claim it waits
    /// for the chests to lock again (1.4 s, then 23 frames, then the 173..196 frames' start).
    static constexpr float kCloseBack = 1.4f;
    static constexpr float kRelock = 23 / 60.0f;
    static constexpr float kCloseBackAfterBoth = 127 / 60.0f;

    static LayerDecorateHomeShop* create();
    bool init() override;
    const char* typeName() const override { return "LayerDecorateHomeShop"; }
    void updateView();
    /// updateView, then the shop's frames 110..129.
    void playUnlock();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    eng::ui::Button* button(int tag) const { return tag >= 0 && tag < 4 ? buttons_[size_t(tag)] : nullptr; }

private:
    void claimChest(int chest);

    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::Node*, 3> panels_{};
    std::array<eng::ui::Button*, 4> buttons_{};
};
