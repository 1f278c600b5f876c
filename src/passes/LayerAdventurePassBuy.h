#pragma once
// The adventure pass's VIP offer: the price of the stage, the showcase of what VIP brings and the
// buy button; the purchase poll closes it once the pass is bought.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerAdventurePassBuy : public eng::Node
{
public:
    static LayerAdventurePassBuy* create();
    bool init() override;
    const char* typeName() const override { return "LayerAdventurePassBuy"; }

    /// Closes after a purchase: its button is disabled, it plays its closing frames and leaves.
    void closeTransactional();
    bool isClosing() const { return closing_; }
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Text* priceText() const { return price_; }
    eng::Node* panel() const { return panel_; }
    /// Showcase cell i (0..6).
    eng::Node* showcase(int i) const { return i >= 0 && i < 7 ? cells_[size_t(i)] : nullptr; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Text* price_ = nullptr;
    eng::Node* panel_ = nullptr;
    std::array<eng::Node*, 7> cells_{};
    bool closing_ = false;
};
