#pragma once
// The item-found popup: shows the found item, counts its coins up (doubled now and then, counted
// on from M to 2M) and pays them at its collect, in one batch with the chain's next step; then the
// second popup carries the item to its room.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerDecorateHomeCongrats1 : public eng::Node
{
public:
    static constexpr int kNameEntry = 5511;
    static constexpr const char* kRootName = "DecorateHomeCongrats1Root";

    static LayerDecorateHomeCongrats1* create();
    bool init() override;
    const char* typeName() const override { return "LayerDecorateHomeCongrats1"; }
    /// 12 steps of 1/15 s from `start` to start + M on the amount label.
    void countUp(int start);
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    int amount() const { return amount_; }
    int paidAmount() const { return paid_; }
    bool isDoubled() const { return doubledAtOpen_; }
    eng::ui::Text* amountLabel() const { return label_; }
    eng::ui::Button* collectButton() const { return button_; }

private:
    void step(int start);
    void playDoubleBadge();

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::ui::Timeline> itemTimeline_;
    eng::ui::Text* label_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Button* button_ = nullptr;
    int amount_ = 1000;
    int paid_ = 1000;
    bool double_ = false;
    bool doubledAtOpen_ = false;
};
