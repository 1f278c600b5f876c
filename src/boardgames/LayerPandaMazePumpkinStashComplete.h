#pragma once
// Purchase-complete popup of the pumpkin stash (products 70 and 71, one reward): it takes the pack
// the purchase poll recorded as owed when it is made and pays it at its collect button; a popup
// that goes without the collect pays it at once.

#include "src/boardgames/PandaMazePopup.h"
#include "src/core/HeldCoins.h"
#include "src/core/OwedPurchases.h"

#include "engine/scene/Node.h"

#include <array>
#include <vector>

namespace eng::ui
{
class Button;
}

class LayerPandaMazePumpkinStashComplete : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerPandaMazePumpkinStashComplete";
    static constexpr const char* kRootName = "PandaMazeStashCompleteRoot";
    /// Both stash products record their pack under this product.
    static constexpr int kProduct = 70;

    /// 20,000 coins, 2 of item 1 and 80 maze tickets.
    static std::vector<Item> pack();
    /// Adds a popup under the scene for every stash pack still owed with no popup showing it
    /// (left by an app that ended); the maze layer calls it when it opens.
    static void showOwed(eng::Node* scene);

    static LayerPandaMazePumpkinStashComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazePumpkinStashComplete"; }
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* collectButton() const { return collect_; }
    bool holdsPack() const { return claim_.holds(); }

private:
    MazePopupParts parts_;
    eng::ui::Button* collect_ = nullptr;
    std::array<eng::Node*, 3> holders_{};
    OwedPurchases::Claim claim_;
    HeldCoins heldCoins_;
};
