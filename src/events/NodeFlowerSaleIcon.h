#pragma once
// The flower sale's map icon: its layout with the sale's time left, refreshed every second and
// hidden while the sale does not run; a tap opens the sale through the map's popup 14.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeFlowerSaleIcon : public eng::Node
{
public:
    /// The map's popup number of the sale layer.
    static constexpr int kStartPopup = 14;

    static NodeFlowerSaleIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeFlowerSaleIcon"; }

    /// Shows the time left; hides the layout while the sale does not run.
    void updateView();
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::LayoutRoot* root() const { return root_; }
    eng::ui::Button* button() const { return button_; }
    eng::ui::Text* label() const { return label_; }

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* label_ = nullptr;
};
