#pragma once
// The treasure express sale: a one-day run in which every 10 tickets spin a marker round a ring of
// 12 prize cells; each landing loads one of the train's 4 wagons, and a full train is bought for
// real money or emptied (one free refresh per run, then 2,000 coins). Runs alternate two price
// tiers. The statics are the model, on the star-joined list "treasure_express_config":
//   0 tickets, 1 free refreshes (negative after paid ones), 2 marker cell, 3 wagons loaded,
//   4..7 the cell each wagon carries, 8 run count (its parity is the tier).
// An instance is the event's screen, added to the main scene under string-table entry 558.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerTreasureExpressSale : public eng::Node
{
public:
    static constexpr int kConfigCount = 9;
    static constexpr int kCells = 12;
    static constexpr int kWagons = 4;
    static constexpr int kSpinCost = 10;
    static constexpr int kRefreshCost = 2000;
    static constexpr int kWindow = 86400;
    /// The layer's name in the main scene (string-table entry).
    static constexpr int kNameEntry = 558;
    static constexpr const char* kTextFile = "hit_treasure_express.csv";
    /// Message codes sent to the Java side to start the train's purchase, by tier.
    static constexpr std::array<int, 2> kProductCodes = {82, 83};
    /// Purchase indexes the purchase poll reports for a bought train, by tier.
    static constexpr std::array<int, 2> kPurchaseIndexes = {32, 33};

    /// The prize of each cell: its item, and its count in tier 0 and tier 1 (cells 2 and 8: coins).
    static const std::array<int, kCells> rewardItems;
    static const std::array<int, kCells> rewardCount0;
    static const std::array<int, kCells> rewardCount1;

    static LayerTreasureExpressSale* create();
    const char* typeName() const override { return "LayerTreasureExpressSale"; }

    // --- The model --------------------------------------------------------------------------
    static void load();
    static void save();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();
    static int getConfig(int index);
    /// Seconds left while the event runs within 86,400 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time last read from the scheduler.
    static int endTime;
    /// The start of a run: 10 tickets, one free refresh, marker on 8, empty wagons, next tier.
    static void reset();

    static int ticket();
    /// Tickets += n, floored at 0, saved.
    static void addTickets(int n);
    static int getFreeRefreshes();
    /// The marker cell, read as a cell 0..11.
    static int index();
    /// Wagons loaded, read within 0..4.
    static int getFilledWagons();
    /// The cell wagon i carries as stored (a cell outside 0..11 pays and shows nothing).
    static int getWagonCell(int i);
    static bool isCell(int c) { return c >= 0 && c < kCells; }
    static int getRunCount();
    /// 0 for an even run count, 1 for an odd one.
    static int tier();
    static const char* priceText();
    static int productCode() { return kProductCodes[size_t(tier())]; }
    /// The cell's count in the current tier (0 outside the ring).
    static int getRewardCount(int cell);
    static int getRewardCount(int tier, int cell);

    /// The step budget of the next spin (the marker makes budget + 1 steps from the marker
    /// cell): a random cell, forced to a coin cell for a third wagon (half the time) and a fourth
    /// wagon (always) when the earlier wagons carry no coins.
    static int chooseStepBudget();
    /// The landing: the marker cell is saved.
    static void setMarkerCell(int cell);
    /// After the prize's flight: the next wagon carries the cell.
    static void loadWagon(int cell);
    /// The refresh button's rule: free refresh, else 2,000 coins when the balance is above that
    /// (else "show_coins_store" is posted and false returned); the wagons are emptied.
    static bool refresh();
    /// The purchase poll's grant of a bought train, in the poll's batch: each loaded wagon's
    /// prize at the bought tier, and the wagons emptied.
    static void grantTrain(int boughtTier);

    // --- The layer --------------------------------------------------------------------------
    static constexpr const char* kRootName = "TreasureExpressRoot";
    enum Tag : int
    {
        kCloseTag = 0,
        kSpinTag = 1,
        kBuyTag = 2,
        kRefreshTag = 3,
        kHelpTag = 4,
    };
    /// The marker's wait before a step with stepsLeft to go (twice that after the jump).
    static float stepWait(int stepsLeft);

    bool init() override;
    /// Refreshes every widget from the stored state; the purchase poll calls it too.
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Disables spin and close and runs the marker for the next spin's budget.
    void spin();
    void spinWithBudget(int budget);
    /// One marker step; the last one lands.
    void moveMarker(int stepsLeft);
    /// The train leaves and comes back empty (an animation: the grant emptied the wagons).
    void departTrain();

    int updateViewCount() const { return updateViewCount_; }
    eng::ui::Button* button(int tag) const { return tag >= 0 && tag < 5 ? buttons_[size_t(tag)] : nullptr; }
    int stepsTaken() const { return stepsTaken_; }
    eng::Node* bubble() const { return bubble_; }
    eng::Node* tip() const { return tip_; }
    eng::ui::Text* tipLabel() const { return tipLabel_; }
    eng::Node* train() const { return train_; }
    eng::ui::Text* wagonLabel(int i) const { return wagonLabels_[size_t(i)]; }

private:
    void land();
    void showTip(int textId);

    int updateViewCount_ = 0;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::ui::Timeline> markerTimeline_;
    eng::Ptr<eng::ui::Timeline> trainTimeline_;
    std::array<eng::Node*, kCells> cells_{};
    std::array<eng::ui::Text*, kCells> cellLabels_{};
    std::array<eng::Node*, kWagons> slots_{};
    std::array<eng::ui::Text*, kWagons> wagonLabels_{};
    std::array<eng::ui::Button*, 5> buttons_{};
    eng::Node* marker_ = nullptr;
    eng::Node* train_ = nullptr;
    eng::Node* bubble_ = nullptr;
    eng::Node* tip_ = nullptr;
    eng::ui::Text* tipLabel_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    eng::ui::Text* ticketCount_ = nullptr;
    eng::ui::Text* price_ = nullptr;
    eng::ui::Text* freeText_ = nullptr;
    eng::ui::Text* freeCount_ = nullptr;
    eng::Node* costBadge_ = nullptr;
    int markerCell_ = 0;
    int stepsTaken_ = 0;
    bool bubbleShown_ = false;
    bool closing_ = false;
};
