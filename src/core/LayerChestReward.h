#pragma once
// The popup of the map's two chests: a chest and three face-down cards; the first press opens the
// chest and reveals three rewards (coins, a booster, coins), the second flies the coins and
// closes. The rewards are drawn and granted at init, in the store batch in which the chest's
// count is spent, so an app ended while the popup is up loses nothing.

#include "src/core/GameItem.h"
#include "src/core/HeldCoins.h"
#include "src/core/RewardPopupSupport.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>
#include <string>

namespace eng
{
class Skeleton;
namespace ui
{
class Button;
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class LayerChestReward : public eng::Node
{
public:
    static LayerChestReward* create();
    bool init() override;
    const char* typeName() const override { return "LayerChestReward"; }

    /// 0 the blue (level) chest, any other value the purple (star) chest; once, right after init.
    void setType(int type);
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    /// The card back of a card theme.
    static std::string cardBackFrame(int cardTheme);

    const std::array<Item, 3>& rewards() const { return rewards_; }
    eng::ui::Button* button() const { return button_; }
    eng::Skeleton* chest() const { return chest_; }
    bool isOpened() const { return opened_; }

private:
    void open();
    void collect();
    void pay();
    long long coinTotal() const;

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* chestHolder_ = nullptr;
    std::array<eng::Node*, 3> cards_{};
    eng::Skeleton* chest_ = nullptr;
    std::array<Item, 3> rewards_{};
    bool opened_ = false;
    HeldCoins heldCoins_;
};
