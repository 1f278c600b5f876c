#pragma once
// The merge store: a chest of kind 0 for 4,000 coins, two chest packs and a discounted one for
// real money, and three ruby packs. Real-money buttons only send their product code; the scene
// base's purchase poll grants them. A 24-hour discount window ("merge_store_disconut", the key as
// stored) is followed by 24 hours without one. The seaside store is the same without the ruby
// packs, in its own layout.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeStore : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMergeStore";
    static constexpr const char* kDiscountKey = "merge_store_disconut";
    static constexpr int kWindowSeconds = 86400;
    static constexpr int kChestPrice = 4000;

    static LayerMergeStore* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeStore"; }

    /// Seconds left of the discount window; 0 in the day after one; a new window starts at the
    /// first query after that (or when the stored end lies too far ahead).
    static int getSecondsLeft();
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The coin chest: 4,000 coins for a kind-0 chest, both written at once; the chest flies in.
    void buyChest();

    eng::ui::Button* button(int tag) const;
    eng::ui::Text* chestCount() const { return chestCount_; }
    eng::ui::Text* countdown() const { return countdown_; }
    eng::Node* discountNode() const { return discount_; }

protected:
    /// The seaside store: its own layout and rows, no ruby packs.
    bool seaside_ = false;

private:
    void bind(eng::ui::Button* button, int tag);
    void showTip(eng::ui::Widget* info, int row);

    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::ui::Button*, 11> buttons_{};
    eng::ui::Text* chestCount_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    eng::Node* discount_ = nullptr;
    eng::Node* noDiscount_ = nullptr;
    eng::Node* carrier_ = nullptr;
    eng::Node* target_ = nullptr;
    bool closing_ = false;
};
