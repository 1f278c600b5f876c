#pragma once
// The treasure express sale's purchase-complete popup: shows the four prizes the purchase poll
// already paid; its collect button sends the open sale layer's train away.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerTreasureExpressGrab : public eng::Node
{
public:
    static constexpr const char* kName = "LayerSaleTreasureExpressComplete";
    static constexpr int kLayoutEntry = 839;
    static constexpr const char* kRootName = "TreasureExpressGrabRoot";
    /// The tier of the purchase the next popup shows (set by the purchase poll).
    static inline int boughtTier = 0;

    static LayerTreasureExpressGrab* create();
    bool init() override;
    const char* typeName() const override { return "LayerTreasureExpressGrab"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* collectButton() const { return collect_; }
    int prizesShown() const { return prizes_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* collect_ = nullptr;
    int prizes_ = 0;
    bool closing_ = false;
};
