#pragma once
// The level pass: cycles of 200 card levels, 20 tiers of ten levels each, a free and a paid (VIP)
// reward per tier, all claimed with one button. The statics are the model over the "flower_" keys
// and the reward tables; an instance is the full-screen pass layer.

#include "src/core/GameItem.h"
#include "src/passes/LayerPassScreen.h"

#include <array>
#include <functional>
#include <vector>

namespace eng::ui
{
class Button;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerFlowerPass : public LayerPassScreen
{
public:
    static constexpr int kTiers = 20;
    static constexpr int kCycleLevels = 200;
    static constexpr int kLevelsPerTier = 10;
    /// String-table entries of the pass screen's and the buy popup's node names.
    static constexpr int kNodeNameEntry = 545;
    static constexpr int kBuyNodeNameEntry = 546;
    static constexpr const char* kRootName = "FlowerPassRoot";
    static constexpr const char* kIconNotification = "update_farm_pass_icon";

    using Table = std::array<int, kTiers>;
    /// Items per tier (-1: nothing in that tier). The free track is the same in every variant.
    static const Table noramlRewards, noramlRewards2, noramlRewards3;
    static const Table vipRewards, vipRewards2, vipRewards3;
    static const Table vipReward2Count, vipReward3Count;

    /// What the paid track of a variant costs and how it is sold and reported.
    struct Price
    {
        const char* text;
        int productCode;  // sent to the Java side
        int productIndex; // reported back
    };
    static const std::array<Price, 3> prices;

    // --- model: every call reads the store afresh ------------------------------------------------

    /// From level 36.
    static bool isUnlocked();
    /// The current cycle is over: its last level has been won.
    static bool checkShowClaimForm();
    /// The current cycle ("flower_show_index") has its paid track.
    static bool isVip();
    /// "flower_vip" + decimal "flower_show_index" := 1.
    static void setVip();
    /// The purchase row's write, inside its store batch: the paid track, and the VIP claims opened
    /// from the first tier ("flower_vcollect_index" := max(stored, 0)), so a repeated report never
    /// reopens tiers already claimed.
    static void grantVip();
    /// Items claimable now (the map icon's badge).
    static int flowerPassClaimableCount();
    static bool hasUnclaimedRewards(bool ignoreVip);

    static int getCycleIndex();
    static void setCycleIndex(int k);
    static int getClaimedTiers();
    static void setClaimedTiers(int n);
    static int getVipClaimedTiers();
    static void setVipClaimedTiers(int n);
    static int getRewardVariantIndex();
    static void advanceRewardVariant();
    static bool isCycleEnded();
    static void setCycleEnded(bool ended);
    /// Tiers reached in the current cycle, at most 20; below 0 when the stored cycle lies beyond
    /// the level (a damaged index), so it never counts as reached.
    static int getReachedTiers();
    /// The variant in force: "flower_reward_index" mod 3.
    static int getVariant();
    static const Price& currentPrice() { return prices[size_t(getVariant())]; }
    /// -1 for a tier outside 0..19.
    static int getFreeReward(int tier);
    static int getFreeRewardCount(int tier);
    static int getVipReward(int tier);
    static int getVipRewardCount(int tier);

    /// Levels done in the current group of ten, as the screen and the icon show them (0..10).
    static int groupProgress(int level);
    /// What pays a claim's items inside its store batch (the reward popup's show).
    using Payer = std::function<void(const std::vector<Item>&)>;
    /// Claims every reached unclaimed tier (the paid ones with VIP): stores the claimed counts and
    /// pays the items through `pay` (straight to their counters without one) in one store batch.
    /// The items claimed, empty when there was nothing to claim.
    static std::vector<Item> claimAll(const Payer& pay = {});
    /// The next cycle: nothing claimed, no VIP, the next reward variant (one store batch).
    static void advanceCycle();

    // --- screen ----------------------------------------------------------------------------------

    LayerFlowerPass();
    static LayerFlowerPass* create();
    bool init() override;
    const char* typeName() const override { return "LayerFlowerPass"; }

    /// Refreshes every state-dependent widget from the store.
    void updateView();
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event) override;

    struct TierRow
    {
        eng::Node* row = nullptr;
        eng::ui::Widget* freeCell = nullptr;
        eng::ui::Widget* vipCell = nullptr;
        eng::Node* freeClaimed = nullptr;
        eng::Node* freeClaimable = nullptr;
        eng::Node* vipClaimed = nullptr;
        eng::Node* vipLock = nullptr;
        eng::Node* connector = nullptr;
        eng::Node* reached = nullptr;
        eng::ui::Text* label = nullptr;
    };

    eng::Node* cyclePanel() const { return cyclePanel_; }
    eng::ui::Text* progressText() const { return progressText_; }
    eng::ui::ProgressBar* progressBar() const { return progressBar_; }
    eng::ui::Button* claimButton() const { return claim_; }
    eng::ui::Button* buyButton() const { return buy_; }
    eng::ui::Button* priceButton() const { return priceButton_; }
    eng::Node* marker() const { return marker_; }
    const TierRow& tier(int i) const { return tiers_[size_t(i)]; }

private:
    void close();
    void claim();
    static void setHighlight(eng::Node* cell, bool on, const char* skeleton, int z);

    eng::Node* cyclePanel_ = nullptr;
    eng::ui::Text* progressText_ = nullptr;
    eng::ui::ProgressBar* progressBar_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* claim_ = nullptr;
    eng::ui::Button* buyOpen_ = nullptr;
    eng::ui::Button* buy_ = nullptr;
    eng::ui::Button* priceButton_ = nullptr;
    eng::ui::Text* priceText_ = nullptr;
    eng::Node* boughtMark_ = nullptr;
    eng::Node* marker_ = nullptr;
    std::array<TierRow, kTiers> tiers_{};
};
