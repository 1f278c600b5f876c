#pragma once
// Purchase-complete popup of the panda maze shop (products 66 to 69, packs 0 to 3): it shows the
// bought pack and pays it at its collect button; the purchase poll records the pack as owed, the
// popup takes it when it is made, and a popup that goes without the collect pays it at once.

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

class LayerPandaMazeGoodsComplete : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerPandaMazeGhostlyGoodsComplete";
    static constexpr const char* kRootName = "PandaMazeGoodsCompleteRoot";
    static constexpr int kFirstProduct = 66;

    /// Which pack was bought (0..3); set by the purchase poll before the popup is made.
    static int buyIndex;
    /// Rewards per pack, and the packs' items and counts (item 21 is coins shown as a pile).
    static const std::array<int, 4> maxIndex;
    static const std::array<std::array<int, 4>, 4> gameItem;
    static const std::array<std::array<int, 4>, 4> rewardCount;

    /// What pack b pays (both coin items as coins); empty outside 0..3.
    static std::vector<Item> pack(int b);
    /// Adds a popup under the scene for every shop pack still owed with no popup showing it (left
    /// by an app that ended); the maze layer calls it when it opens.
    static void showOwed(eng::Node* scene);

    static LayerPandaMazeGoodsComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazeGoodsComplete"; }
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* collectButton() const { return collect_; }
    bool holdsPack() const { return claim_.holds(); }
    /// The pack shown, -1 for none.
    int shownPack() const { return pack_; }
    eng::Node* iconHolder(int j) const { return j >= 0 && j < 4 ? holders_[size_t(j)] : nullptr; }

private:
    MazePopupParts parts_;
    eng::ui::Button* collect_ = nullptr;
    std::array<eng::Node*, 4> holders_{};
    int pack_ = -1;
    OwedPurchases::Claim claim_;
    HeldCoins heldCoins_;
};
