#pragma once
// The merge event's icon in the map's bottom row: the days or the time left, and a tap that
// opens the merge screen.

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

class ItemMergeMapIcon : public eng::Node
{
public:
    static ItemMergeMapIcon* create();
    bool init() override;
    const char* typeName() const override { return "ItemMergeMapIcon"; }

    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Adds a merge screen to the main scene unless one is open.
    static void openEntry();

    eng::ui::Button* button() const { return button_; }
    eng::ui::Text* label() const { return label_; }

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* label_ = nullptr;
};
