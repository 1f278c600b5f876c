#pragma once
// The merge screen's button for items waiting to be placed (the plate list): it shows while more
// items wait than the board has free cells, with the next item that would not fit, and moves the
// build icon aside.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Image;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class ItemMergeAddItemButton : public eng::Node
{
public:
    static constexpr const char* kNodeName = "MergBuildPlateToAddItem";

    static ItemMergeAddItemButton* create();
    const char* typeName() const override { return "ItemMergeAddItemButton"; }

    void setNodes(eng::Node* root, eng::Node* parent, eng::Node* neighbour);
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Node* root() const { return root_.get(); }
    eng::ui::Image* icon() const { return icon_; }

private:
    eng::Ptr<eng::Node> root_;
    eng::Ptr<eng::Node> neighbour_;
    eng::Node* parentNode_ = nullptr;
    eng::ui::Image* icon_ = nullptr;
};
