#pragma once
// The merge screen's orders button in the second season: it toggles the order popup and shows a
// badge while some order is complete.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class ItemMergeOrderPopIcon : public eng::Node
{
public:
    static constexpr const char* kNodeName = "ItemOrderIconPop";

    static ItemMergeOrderPopIcon* create();
    const char* typeName() const override { return "ItemMergeOrderPopIcon"; }

    static bool refreshOwnedCounts();
    /// Takes the layout's button node and adds itself to parent.
    void setNodes(eng::Node* node, eng::Node* parent);
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* button() const { return button_; }
    eng::Node* badge() const { return badge_; }

private:
    eng::Node* node_ = nullptr;
    eng::Node* parent_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::Node* lock_ = nullptr;
};
