#pragma once
// The map's countdown icon of the running flash sale: a badge by sale kind, the time left, and a
// tap that opens the sale's popup again.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeFlashSaleIcon : public eng::Node
{
public:
    static NodeFlashSaleIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeFlashSaleIcon"; }
    /// Badge and countdown from the store; hidden while no sale runs. Runs every second.
    void updateView();
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::LayoutRoot* layout() const { return root_; }
    eng::ui::Button* button() const { return button_; }
    /// Badges of entries 4811..4814.
    eng::Node* badge(int i) const { return i >= 0 && i < 4 ? badges_[size_t(i)] : nullptr; }
    eng::ui::Text* countdown() const { return countdown_; }

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    std::array<eng::Node*, 4> badges_{};
    eng::ui::Text* countdown_ = nullptr;
};
