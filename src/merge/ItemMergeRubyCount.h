#pragma once
// The second season's rubies counter on the merge screen: the ruby balance with thousands
// separators, refreshed on "ruby_count_change"; a tap opens the merge store.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class ItemMergeRubyCount : public eng::Node
{
public:
    static constexpr const char* kNodeName = "ItemMergeRubyCount";
    /// The counter's holder in the merge screen's top bar.
    static constexpr int kHolderEntry = 5980;

    static ItemMergeRubyCount* create();
    const char* typeName() const override { return "ItemMergeRubyCount"; }

    /// Binds the counter's node of the screen's layout and adds itself to parent (the merge screen).
    void setNodes(eng::Node* root, eng::Node* parent);
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* button() const { return button_; }
    eng::ui::Text* countText() const { return count_; }

private:
    eng::Ptr<eng::Node> root_;
    eng::Node* parentNode_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* count_ = nullptr;
};
