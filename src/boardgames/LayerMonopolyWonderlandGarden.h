#pragma once
// The monopoly board's dice shop: three packs of dice with boosters (codes 139 to 141); each
// purchase is paid by the purchase poll and shown by its own popup, and the shop stays open.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMonopolyWonderlandGarden : public eng::Node
{
public:
    static constexpr const char* kRootName = "MonopolyShopRoot";

    static LayerMonopolyWonderlandGarden* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonopolyWonderlandGarden"; }
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    /// Tag 0 the close button, 1..3 the packs' buy buttons.
    eng::ui::Button* button(int tag) const { return tag >= 0 && tag < 4 ? buttons_[size_t(tag)] : nullptr; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::ui::Button*, 4> buttons_{};
};
