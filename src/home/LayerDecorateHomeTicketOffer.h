#pragma once
// The decorate-home ticket offer: four ticket packs for money (message codes 124..127), offered
// when the tickets run out and from the board's offer button.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerDecorateHomeTicketOffer : public eng::Node
{
public:
    static constexpr int kNameEntry = 5509;
    static constexpr const char* kRootName = "DecorateHomeTicketOfferRoot";

    static LayerDecorateHomeTicketOffer* create();
    bool init() override;
    const char* typeName() const override { return "LayerDecorateHomeTicketOffer"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* button(int tag) const { return tag >= 0 && tag < 5 ? buttons_[size_t(tag)] : nullptr; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::ui::Button*, 5> buttons_{};
};
