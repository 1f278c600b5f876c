#pragma once
// The dream dash sale: three packs of dream dice with boosters (codes 70 to 72), each with its
// contents, price and former price; the purchase is paid by the purchase poll and shown by
// LayerDreamDashSaleComplete. The sale stays open across purchases.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerDreamDashSale : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerDreamDashSale";
    static constexpr const char* kRootName = "DreamDashSaleRoot";
    static constexpr int kTagClose = 4;
    static constexpr std::array<float, 3> kPrice = {3.99f, 7.99f, 11.99f};
    static constexpr std::array<float, 3> kFormerPrice = {7.99f, 19.99f, 37.99f};
    /// The counts each pack's card shows (dice first; pack 2 has a fourth).
    static constexpr std::array<std::array<int, 4>, 3> kShownCounts = {{{6, 5, 9, 0}, {12, 9, 9, 0}, {20, 15, 11, 11}}};

    static LayerDreamDashSale* create();
    bool init() override;
    const char* typeName() const override { return "LayerDreamDashSale"; }
    void onBuyTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    /// Tags 0..2 the packs' buy buttons, 4 the close button.
    eng::ui::Button* button(int tag) const;
    eng::ui::Text* priceLabel(int pack) const { return pack >= 0 && pack < 3 ? prices_[size_t(pack)] : nullptr; }
    eng::ui::Text* formerPriceLabel(int pack) const
    {
        return pack >= 0 && pack < 3 ? formerPrices_[size_t(pack)] : nullptr;
    }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::ui::Button*, 3> buy_{};
    std::array<eng::ui::Text*, 3> prices_{};
    std::array<eng::ui::Text*, 3> formerPrices_{};
    eng::ui::Button* close_ = nullptr;
};
