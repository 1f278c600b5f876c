#pragma once
// Wonder deals (event type 14): a row of seven deal cards of which only the first is unlocked,
// free (claimed with a tap) or paid (bought through the Java side); taking it slides the row on.
// The deals walk a table of 33 rows and then repeat its last 21 for ever. The statics are the
// model, the star-joined list "wonderdeals_config": 0 the deal index of the first card, 1 the game
// time of the last start popup, 2 the deal index of the last requested purchase. An instance is
// the sale's layer, added to the main scene under string-table entry 566.

#include "src/core/GameItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

class CountdownText;
class NodeWonderDealsItem;

namespace eng::ui
{
class Button;
class LayoutRoot;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerWonderDeals : public eng::Node
{
public:
    static constexpr int kConfigCount = 3;
    static constexpr int kWindow = 172800;
    static constexpr int kCards = 7;
    static constexpr int kRows = 33;
    static constexpr int kFields = 10;
    /// Deal indices from 33 on repeat rows 12..32.
    static constexpr int kCycleStart = 12;
    static constexpr int kProductCode = 96;
    static constexpr int kPurchaseIndex = 46;
    /// The start popup is offered at most once per this many seconds, from level 32 on.
    static constexpr int kPopupSpacing = 1201;
    static constexpr int kMinLevel = 32;
    static constexpr int kNameEntry = 566;
    static constexpr const char* kTextFile = "hit_treasure_wheel.csv";
    /// 33 rows of: reward count n, price in US cents (0: free), four (GameItem, count) pairs.
    static const std::array<int, kRows * kFields> rewards;

    // --- the model ------------------------------------------------------------------------------
    /// The end time last read from the scheduler for type 14.
    static int endTime;
    /// Seconds left while the sale runs within 172800 s of its end, else -1.
    static int getSecondsLeft();
    /// Not within 1201 s of the last offer, from level 32 on, while the sale runs.
    static bool shouldShowPopup();
    static void markPopupShown();
    /// The start of a run: all three slots 0.
    static void reset();
    static int getConfig(int index);
    static void loadConfigs();
    static void saveConfigs();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();

    /// The deal index of the first card; a damaged negative value reads 0.
    static int getDealIndex();
    /// The first card's deal taken: slot 0 + 1, saved.
    static void advanceDealIndex();
    static void setBuyDeal(int dealIndex);
    static int getBuyDeal();
    /// The table row of a deal index: itself below 33, then rows 12..32 in a cycle.
    static int rowOf(int dealIndex);
    /// Field 0..9 of the deal's row; 0 for another field.
    static int getRewardValue(int dealIndex, int field);
    /// Reward count n and reward i (0..n-1) of a deal.
    static int rewardCount(int dealIndex);
    static Item reward(int dealIndex, int i);
    /// Adds every reward of the deal to the stores (inside the caller's batch).
    static void grantDeal(int dealIndex);

    // --- the layer ------------------------------------------------------------------------------
    static constexpr const char* kRootName = "WonderDealsRoot";

    static LayerWonderDeals* create();
    bool init() override;
    const char* typeName() const override { return "LayerWonderDeals"; }

    /// The seven cards from the stored deal index; the purchase poll calls it too.
    void updateView();
    /// The slide to the next deal; an animation only (the deal index was saved when the deal was
    /// taken).
    void advance();
    /// A release on card k's button: a paid deal asks the Java side, a free one is claimed.
    void onCardButton(int k);
    void onTick();
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    int updateViewCount() const { return updateViewCount_; }
    NodeWonderDealsItem* card(int k) const { return k >= 0 && k < kCards ? cards_[size_t(k)] : nullptr; }
    eng::Node* blocker() const { return blocker_; }
    eng::ui::Button* closeButton() const { return close_; }
    CountdownText* countdown() const { return countdown_; }
    bool isSliding() const { return sliding_; }

private:
    void claimFree(int k);

    int updateViewCount_ = 0;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* blocker_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    CountdownText* countdown_ = nullptr;
    std::array<NodeWonderDealsItem*, kCards> cards_{};
    std::array<eng::Vec2, kCards> homes_{};
    bool sliding_ = false;
    bool closing_ = false;
};
