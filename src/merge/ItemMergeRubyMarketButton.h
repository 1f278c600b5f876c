#pragma once
// The second season's ruby-market button on the merge screen: a tap opens the ruby market.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class ItemMergeRubyMarketButton : public eng::Node
{
public:
    static constexpr const char* kNodeName = "ItemMergeButtonRubyMarket";
    /// The button's holder in the merge screen's side panel.
    static constexpr int kHolderEntry = 5981;

    static ItemMergeRubyMarketButton* create();
    const char* typeName() const override { return "ItemMergeRubyMarketButton"; }

    /// Binds the button's node of the screen's layout and adds itself to parent (the merge screen).
    void setNodes(eng::Node* root, eng::Node* parent);
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* button() const { return button_; }

private:
    eng::Ptr<eng::Node> root_;
    eng::Node* parentNode_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
};
