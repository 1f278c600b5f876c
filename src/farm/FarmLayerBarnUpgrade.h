#pragma once
// The barn upgrade: its price and the capacity before and after, bought with farm cash. After a
// purchase the barn popup beside it (found by its name on the same parent) refreshes.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class FarmLayerBarnUpgrade : public eng::Node
{
public:
    static constexpr const char* kNodeName = "FarmLayerUpgradeTips";

    static FarmLayerBarnUpgrade* create();
    bool init() override;
    const char* typeName() const override { return "FarmLayerBarnUpgrade"; }

    eng::ui::Text* priceLabel() const { return price_; }
    eng::ui::Text* beforeLabel() const { return before_; }
    eng::ui::Text* afterLabel() const { return after_; }
    /// The upgrade button's action (tag 1).
    void buy();

private:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* price_ = nullptr;
    eng::ui::Text* before_ = nullptr;
    eng::ui::Text* after_ = nullptr;
    bool closing_ = false;
};
