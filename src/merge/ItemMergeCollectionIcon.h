#pragma once
// The merge screen's collection icon: its badge counts the chests ready to open, and a tap opens
// the collection.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class ItemMergeCollectionIcon : public eng::Node
{
public:
    static constexpr const char* kNodeName = "ItemSetIcon";

    static ItemMergeCollectionIcon* create();
    ~ItemMergeCollectionIcon() override;
    const char* typeName() const override { return "ItemMergeCollectionIcon"; }

    void setNodes(eng::Node* node, eng::Node* parent);
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* button() const { return button_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }

private:
    eng::Node* parentNode_ = nullptr;
    eng::ui::Button* button_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
};
