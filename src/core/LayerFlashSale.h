#pragma once
// The popup of flash-sale kind 0. Buying does not close it: the purchase poll removes it.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerFlashSale : public eng::Node
{
public:
    static LayerFlashSale* create();
    bool init() override;
    const char* typeName() const override { return "LayerFlashSale"; }
    /// Tag 1 buys (message 67, product 17); tag 0 closes and asks for the next start popup.
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* buyButton() const { return buy_; }
    eng::ui::Button* closeButton() const { return close_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* buy_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    bool closing_ = false;
};
