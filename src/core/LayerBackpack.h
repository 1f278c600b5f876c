#pragma once
// The backpack: every game item with what the player holds of it, in a fixed grid of six
// columns; timed items show the time left. Values are read once, when the popup is built.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerBackpack : public eng::Node
{
public:
    static constexpr int kColumns = 6;
    /// The name every item icon is added under.
    static constexpr const char* kItemName = "item";

    static LayerBackpack* create();
    bool init() override;
    const char* typeName() const override { return "LayerBackpack"; }

    /// The grid slot of item g: x = 80 + 90 (g mod 6), y = 333 - 100 floor(g / 6). Every item keeps
    /// its slot, also when items before it have no icon.
    static eng::Vec2 slotOf(int item);
    /// The icon of item g, or null when the item has no icon (its slot stays empty).
    eng::Node* itemIcon(int item) const;

    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::Node* container() const { return container_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

private:
    void addItems();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* container_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    bool closing_ = false;
};
