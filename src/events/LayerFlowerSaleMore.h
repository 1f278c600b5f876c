#pragma once
// The flower sale's purchase-complete popup: the bought bundle's coins and chosen items. The
// purchase poll granted them before it opened the popup, so the popup only shows them.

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

class LayerFlowerSaleMore : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerFlowerSaleComplete";
    static constexpr const char* kRootName = "FlowerSaleCompleteRoot";
    static constexpr int kCells = 5;

    /// The bought row 0..2; set before the popup is created.
    static int buyIndex;

    static LayerFlowerSaleMore* create();
    bool init() override;
    const char* typeName() const override { return "LayerFlowerSaleMore"; }
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::LayoutRoot* root() const { return root_; }
    eng::ui::Button* okButton() const { return ok_; }
    eng::ui::Text* coinLabel() const { return coins_; }
    /// The child "Node_" + i of the panel, 0..4.
    eng::Node* cell(int i) const;

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* panel_ = nullptr;
    eng::ui::Button* ok_ = nullptr;
    eng::ui::Text* coins_ = nullptr;
    bool closing_ = false;
};
