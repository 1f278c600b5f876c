#pragma once
// Purchase-complete popup of a mini-game pack (products 26..28): the pack's item, coins and the
// selling event's tickets, shown after the purchase poll paid them. Also the record of which
// event's shop sent the purchase.

#include "src/core/GameItem.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>

namespace eng::ui
{
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMiniGamePurchaseComplete : public eng::Node
{
public:
    static constexpr const char* kName = "LayerMiniGamePurchaseComplete";
    static constexpr const char* kRootName = "MiniGamePurchaseCompleteRoot";
    static constexpr const char* kTargetKey = "minigame_purchase_target";

    /// Which event sold the pack: 0 magic pair, 1 monkey run; set by the shop before the purchase.
    static int purchaseTarget;
    /// Sets the target in memory and in the store, so a purchase reported after a restart still
    /// pays the event whose shop sent it.
    static void setPurchaseTarget(int target);
    /// The stored target; the in-memory one while none was stored.
    static int storedPurchaseTarget();

    static LayerMiniGamePurchaseComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerMiniGamePurchaseComplete"; }

    /// The three counts the popup shows.
    void setCounts(int items, int coins, int tickets);
    /// The three items the popup shows with their counts.
    void setRewardItems(GameItem item, GameItem coins, GameItem tickets);
    const int* counts() const { return counts_; }
    const GameItem* items() const { return items_; }
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);

private:
    void showCells();

    int counts_[3] = {0, 0, 0};
    GameItem items_[3] = {GameItem::None, GameItem::None, GameItem::None};
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::Node*, 3> cells_{};
    bool closing_ = false;
};
