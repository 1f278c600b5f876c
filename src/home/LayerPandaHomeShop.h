#pragma once
// The panda home shop: pack 1 is bought with real money (message 111), packs 2 and 3 are free
// once it is bought; when both are claimed the three packs start again.

#include "src/core/HeldCoins.h"
#include "src/core/PopupLayout.h"

#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaHomeShop : public eng::Node
{
public:
    static constexpr int kNameEntry = 1191;
    static constexpr int kProductCode = 111;

    static LayerPandaHomeShop* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaHomeShop"; }

    void updateView();
    /// After the purchase: updateView and the unlock frames.
    void playUnlock();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* closeButton() const { return close_; }
    /// Pack n's buy button (1..3).
    eng::ui::Button* packButton(int n) const { return n >= 1 && n <= 3 ? buttons_[size_t(n - 1)] : nullptr; }
    eng::Node* padlock(int n) const { return n >= 2 && n <= 3 ? locks_[size_t(n - 1)] : nullptr; }
    eng::Node* forSale(int n) const { return n >= 1 && n <= 3 ? forSale_[size_t(n - 1)] : nullptr; }
    eng::Node* sold(int n) const { return n >= 1 && n <= 3 ? sold_[size_t(n - 1)] : nullptr; }
    /// A padlock shake is running for free pack n (2 or 3).
    static bool isShaking(int n) { return n >= 2 && n <= 3 && shaking_[size_t(n - 2)]; }

private:
    void claim(int n);
    void shake(int n);
    void refreshOthers();

    static inline std::array<bool, 2> shaking_{};
    PopupParts parts_;
    eng::ui::Button* close_ = nullptr;
    std::array<eng::ui::Button*, 3> buttons_{};
    std::array<eng::Node*, 3> locks_{};
    std::array<eng::Node*, 3> forSale_{};
    std::array<eng::Node*, 3> sold_{};
    std::array<eng::Node*, 3> packs_{};
    HeldCoins heldCoins_;
};
