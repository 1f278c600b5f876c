#pragma once
// Purchase-complete popup of the panda home shop (product 61): it shows the bought pack and pays
// it at its collect button. The purchase poll records the pack as owed in the batch that takes
// the purchase; the popup takes it when it is made; a popup that goes without its collect pays
// it as it goes; a pack no popup took is shown again when the board next opens.

#include "src/core/HeldCoins.h"
#include "src/core/OwedPurchases.h"
#include "src/core/PopupLayout.h"

#include "engine/scene/Node.h"

#include <vector>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaHomeShopComplete : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerPandaHomeShopComplete";
    static constexpr int kProduct = 61;

    /// What the paid pack pays.
    static std::vector<Item> pack();
    /// Adds a popup to `scene` for every pack still owed that no popup holds.
    static void showOwed(eng::Node* scene);

    static LayerPandaHomeShopComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaHomeShopComplete"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* collectButton() const { return collect_; }
    bool holdsPack() const { return claim_.holds(); }

private:
    PopupParts parts_;
    eng::ui::Button* collect_ = nullptr;
    std::array<eng::Node*, 3> slots_{};
    OwedPurchases::Claim claim_;
    HeldCoins heldCoins_;
};
