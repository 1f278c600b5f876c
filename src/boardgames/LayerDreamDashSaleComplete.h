#pragma once
// Purchase-complete popup of a dream dash pack (products 20 to 22): the purchase poll pays the
// pack and calls `show`; the OK button tells an open board to refresh its dice and, at most once a
// day, arms the event's first-purchase gift (kept for the next board when none is open).

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerDreamDashSaleComplete : public eng::Node
{
public:
    static constexpr const char* kRootName = "DreamDashSaleCompleteRoot";

    static LayerDreamDashSaleComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerDreamDashSaleComplete"; }

    /// Lays the cells out for pack 0..2; any other pack shows no cell.
    void show(int n);
    int pack() const { return pack_; }
    void onOkTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* okButton() const { return ok_; }
    eng::Node* cell(int i) const { return i >= 1 && i <= 6 ? cells_[size_t(i - 1)] : nullptr; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* ok_ = nullptr;
    std::array<eng::Node*, 6> cells_{};
    int pack_ = -1;
};
