#pragma once
// The popup that shows a bought package: its coins and the booster counts it held.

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

class LayerStorePackageBought : public eng::Node
{
public:
    static constexpr int kSlots = 8;

    static LayerStorePackageBought* create();
    bool init() override;
    const char* typeName() const override { return "LayerStorePackageBought"; }

    /// Shows the coins with thousands separators and "x" + count in each slot; a slot of 0 hides.
    void setContents(int coins, const std::array<int, kSlots>& counts);
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Text* coinLabel() const { return coins_; }
    eng::Node* slot(int k) const { return k >= 0 && k < kSlots ? slots_[size_t(k)] : nullptr; }
    eng::ui::Text* slotLabel(int k) const { return k >= 0 && k < kSlots ? labels_[size_t(k)] : nullptr; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* coins_ = nullptr;
    std::array<eng::Node*, kSlots> slots_{};
    std::array<eng::ui::Text*, kSlots> labels_{};
    bool closing_ = false;
};
