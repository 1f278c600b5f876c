#pragma once
// The barn popup: every product with stock (icon and count), the fill against the capacity, and
// the way to the barn upgrade.

#include "src/farm/FarmData.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>

namespace eng::ui
{
class Image;
class ScrollPanel;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class FarmLayerBarn : public eng::Node
{
public:
    /// The node name other screens open and find the barn under.
    static std::string nodeName();

    static FarmLayerBarn* create();
    bool init() override;
    const char* typeName() const override { return "FarmLayerBarn"; }
    /// Opens one on parent under nodeName() unless one is open.
    static void open(eng::Node* parent);

    void updateView();

    /// The product each cell shows, None for a hidden cell (tests read the fill order).
    FarmProductType cellProduct(int k) const { return cellProducts_[size_t(k)]; }
    eng::ui::Text* fillLabel() const { return fill_; }
    eng::Node* emptyLabel() const { return empty_; }
    eng::ui::ScrollPanel* scroll() const { return scroll_; }

private:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    struct Cell
    {
        eng::Node* node = nullptr;
        eng::ui::Image* icon = nullptr;
        eng::ui::Text* count = nullptr;
    };
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<Cell, FarmData::kProductCount> cells_{};
    std::array<FarmProductType, FarmData::kProductCount> cellProducts_{};
    eng::ui::ScrollPanel* scroll_ = nullptr;
    eng::ui::Text* fill_ = nullptr;
    eng::Node* empty_ = nullptr;
    bool closing_ = false;
};
