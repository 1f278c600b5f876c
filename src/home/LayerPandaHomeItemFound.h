#pragma once
// The picture-found popup: the found picture and its coin reward counting up (doubled 9 times in
// 100); the collect button pays the coins and sends the picture to the album. The reward drawn is
// kept with the pending find, so a popup shown again after a quit offers the same amount.

#include "src/core/HeldCoins.h"
#include "src/core/PopupLayout.h"

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaHomeItemFound : public eng::Node
{
public:
    static constexpr int kNameEntry = 1197;

    static LayerPandaHomeItemFound* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaHomeItemFound"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Counts the coin label from `start` up to start + base in 12 steps of 1/15 s.
    void countUp(int start);

    int baseAmount() const { return base_; }
    int paidAmount() const { return paid_; }
    eng::ui::Button* collectButton() const { return collect_; }
    eng::ui::Text* coinLabel() const { return coins_; }
    eng::Node* badge() const { return badge_; }

private:
    void countStep(int start, int step);
    void celebrate();

    PopupParts parts_;
    eng::Node* panel_ = nullptr;
    eng::ui::Button* collect_ = nullptr;
    eng::ui::Text* coins_ = nullptr;
    eng::Node* badge_ = nullptr;
    int base_ = 1000;
    int paid_ = 1000;
    bool doubled_ = false;
    HeldCoins heldCoins_;
};
