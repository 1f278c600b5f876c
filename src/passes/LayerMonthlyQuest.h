#pragma once
// The monthly quest: from level 67 every won level counts, every ten counted levels reach one of
// 30 tiers with a free and a paid (VIP) reward, each claimed by its own button; a new calendar
// month starts it again. The statics are the model over the "monthly_" keys, the two claimed
// lists and the reward tables; an instance is the full-screen quest layer.

#include "src/core/GameItem.h"
#include "src/passes/LayerPassScreen.h"

#include <array>
#include <functional>
#include <vector>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMonthlyQuest : public LayerPassScreen
{
public:
    static constexpr int kTiers = 30;
    static constexpr int kLevelsPerTier = 10;
    /// String-table entries of the quest screen's and the VIP overview's node names.
    static constexpr int kNodeNameEntry = 547;
    static constexpr int kRewardsNodeNameEntry = 548;
    static constexpr const char* kRootName = "MonthlyQuestRoot";
    static constexpr const char* kIconNotification = "update_monthly_icon";
    static constexpr int kProductCode = 69;
    static constexpr const char* kPriceText = "$3.99";

    using Table = std::array<int, kTiers>;
    static const Table noramlRewards, normalCounts, vipRewards, vipCounts;

    /// The claimed lists as last loaded (30 entries once loaded).
    static std::vector<bool> collected;
    static std::vector<bool> collectedVip;

    // --- model -----------------------------------------------------------------------------------

    /// From level 67.
    static bool isUnlocked();
    /// The quest's month; the current month is stored when none is.
    static int getMonthIndex();
    /// A new quest month: every key cleared and the month-bound items 26..29 at 0 (one write).
    static void reset();
    /// The won level counts from level 67 on (the won screen calls it before the level rises).
    static void countMonthlyLevel();
    static bool isVip();
    /// "monthly_vip" := 1.
    static void setVip();
    /// Counted levels, 0 for a damaged negative value.
    static int getFinishedLevels();
    /// Reached tiers, 0..30.
    static int getReachedTiers();
    static void loadCollected();
    static void saveCollected();
    /// Reached unclaimed tiers, the paid ones too with VIP.
    static int monthlyQuestClaimableCount();
    /// What pays a claim's item inside its store batch (the reward popup's show).
    using Payer = std::function<void(const Item&)>;
    /// Claims a reached, unclaimed tier: marks it claimed and pays its item through `pay` (straight
    /// to its counter without one) in one store batch. The item claimed, or nothing
    /// (GameItem::None) for a tier that cannot be claimed now.
    static Item claimTier(int tier, bool vip, const Payer& pay = {});

    // --- screen ----------------------------------------------------------------------------------

    LayerMonthlyQuest();
    static LayerMonthlyQuest* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonthlyQuest"; }

    void updateView();
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event) override;

    struct TierRow
    {
        eng::Node* row = nullptr;
        eng::Node* freeCell = nullptr;
        eng::Node* vipCell = nullptr;
        eng::ui::Button* freeClaim = nullptr;
        eng::ui::Button* vipClaim = nullptr;
        eng::Node* freeClaimed = nullptr;
        eng::Node* vipClaimed = nullptr;
        eng::Node* reached = nullptr;
    };

    eng::Node* progressGroup() const { return progressGroup_; }
    eng::ui::Button* buyButton() const { return buy_; }
    const TierRow& tier(int i) const { return tiers_[size_t(i)]; }

private:
    void close();
    void openRewards();
    void claim(int tier, bool vip);

    eng::Node* progressGroup_ = nullptr;
    eng::ui::Button* buy_ = nullptr;
    std::array<TierRow, kTiers> tiers_{};
};
