#pragma once
// The snowman rider event. Its statics are the event's model: a star-joined list of 16 ints under
// "snowman_rider_config" (tickets, finished flag, ride number, the haul of the last ride, the
// bought flag, the guide step), the ride price table and the rules that read and change them.
// An instance is the ride screen: a snowman on a three-lane track that scrolls for 34 s, steered
// by swipes into boosters and coins. A ride's catches live in the layer until it finishes, then
// are written in one save, so a ride left half-way leaves nothing in the store.

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <vector>

namespace eng::ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class ScrollPanel;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerSnowmanRiderEvent : public eng::Node
{
public:
    // --- the model ---------------------------------------------------------------------------
    static constexpr int kConfigCount = 16;
    static constexpr int kTicketsSlot = 0;
    static constexpr int kFinishedSlot = 1;
    static constexpr int kRideSlot = 2;
    static constexpr int kKindSlot = 3;  // 3..7: the five reward kinds, 7 always coins
    static constexpr int kCountSlot = 8; // 8..12: their counts, 12 the coins caught
    static constexpr int kLaneSlot = 13;
    static constexpr int kBoughtSlot = 14;
    static constexpr int kGuideSlot = 15;
    static constexpr int kWindow = 86400;
    static constexpr int kRewardPairs = 5;
    static constexpr int kCoinKind = 11;
    static constexpr int kCoinPileKind = 21;
    static constexpr int kMarkerKind = 69;

    /// Tickets rides 1..8 cost; every later ride costs the last.
    static constexpr std::array<int, 8> kRidePrices = {30, 32, 34, 36, 36, 38, 38, 38};

    /// The end time last read from the scheduler.
    static int endTime;

    static int getConfig(int index);
    static void loadConfig();
    static void saveConfig();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();

    /// Seconds left while 0 < end - now <= 86400, else -1; refreshes endTime.
    static int getSecondsLeft();
    /// A new run: 30 tickets, ride 1, an empty haul; the guide step is kept.
    static void reset();
    static int getGuideStep();
    static void setGuideStep(int step);
    static bool isBought();
    /// Slot 14 := 1, saved.
    static void setBought();
    static int getTickets();
    /// Slot 0 += n with a floor of 0, saved.
    static void addTickets(int n);
    /// The stored ride number; a store that was never reset reads 0.
    static int getRideNumber();
    /// The ride number the price table and the track tables use: at least 1.
    static int effectiveRideNumber();
    /// The price of ride n (n below 1 reads as ride 1, above 8 as ride 8).
    static int priceOfRide(int n);
    static int getRideCost();
    static bool hasEnoughTickets();
    static bool isFinished();
    /// Kind and count of reward pair i, 0..4 (4 is the coin pair).
    static int getRewardKind(int i);
    static int getRewardCount(int i);
    /// Whether reward pair i holds a grantable item: its kind a known GameItem.
    static bool isRewardShown(int i);
    /// The next ride: ride number + 1, an empty haul, lane 0, not bought; saved.
    static void startNextRide();
    /// Grants the five reward pairs of the ride (known kinds only) with GameItemStore::addCount.
    static void grantHaul();

    struct Affordable
    {
        float rides;
        float leftover;
        float nextCost;
    };
    /// How many rides in a row the tickets pay from the current ride on, the tickets left, and
    /// the price of the first ride they do not pay; past ride 8 the projection walks the price
    /// table again from ride 1.
    static Affordable getAffordableRides();
    static Affordable affordableRides(int tickets, int rideNumber);

    /// What a finished ride writes: the four caught items, the coins and the lane, in one save.
    struct Haul
    {
        std::array<int, 4> kinds{-1, -1, -1, -1};
        std::array<int, 4> counts{};
        int coins = 0;
        int lane = 0;
    };
    static void storeFinishedRide(const Haul& haul);

    // --- the ride screen ---------------------------------------------------------------------
    static constexpr int kNameEntry = 569;
    static constexpr const char* kRootName = "SnowmanRiderRoot";
    static constexpr int kRows = 3;
    static constexpr int kColumns = 60;
    static constexpr float kRideSeconds = 34.0f;
    static constexpr float kLaneStep = 155.0f;
    static constexpr float kLaneSeconds = 0.666f;
    static constexpr float kSwipe = 8.0f;
    static constexpr float kTrackWidth = 21520.0f; // 20 track pieces of 1076
    static constexpr const char* kRunSound = "sound/effect_piggy_run2_moving.ogg";

    /// Rides 1 and 2: kinds and counts by ride, row and column.
    using Track = std::array<std::array<std::array<int, kColumns>, kRows>, 2>;
    static const Track rewardItems;
    static const Track rewardItemsCounts;
    /// Rides from the third on: kind 0 (a random booster) at 11, 23, 35, 48, the marker at 55.
    static const std::array<std::array<int, kColumns>, kRows> m_initRewardItems;
    static const std::array<std::array<int, kColumns>, kRows> m_initRewardItemsCounts;
    /// Random booster counts by kind 0..6: base + random mod spread.
    static constexpr std::array<int, 7> kBoosterSpread = {5, 5, 15, 10, 10, 10, 10};
    static constexpr std::array<int, 7> kBoosterBase = {3, 3, 10, 5, 5, 5, 5};

    static LayerSnowmanRiderEvent* create();
    ~LayerSnowmanRiderEvent() override;
    const char* typeName() const override { return "LayerSnowmanRiderEvent"; }
    bool init() override;
    /// The play button's guide shows once the board stands on the stage, where its auto layout
    /// put the button.
    void onEnter() override;

    void buildTrack();
    void update(float dt) override;
    void collectReward(int row, int column);
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch) { (void)touch; }
    /// A lane change by a vertical swipe of dy points (the move part of onTouchMoved).
    void swipe(float dy);
    void onButtonTouched(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    void updateView();
    void prepareNextRide();
    /// The snowman's run-on after the fourth catch with the track `percent` scrolled.
    static float runOnSeconds(float percent) { return (100.0f - percent) * kRideSeconds / 100.0f; }

    // --- state, for the screen's tests -------------------------------------------------------
    eng::ui::Button* button(int tag) const;
    eng::ui::ScrollPanel* track() const { return track_; }
    eng::ui::ProgressBar* progressBar() const { return progress_; }
    eng::ui::Timeline* roadTimeline() const { return roadTimeline_.get(); }
    eng::Skeleton* snowman() const { return snowman_.get(); }
    eng::Node* pricePanel() const { return pricePanel_; }
    eng::Node* notEnoughPanel() const { return notEnough_; }
    eng::Node* cellNode(int row, int column) const { return cells_[size_t(row)][size_t(column)].node; }
    int cellKind(int row, int column) const;
    int cellCount(int row, int column) const;
    eng::Node* rewardSlot(int i) const { return slots_[size_t(i)]; }
    eng::ui::Text* coinLabel() const { return coinLabel_; }
    bool isBusy() const { return busy_; }
    bool isRiding() const { return riding_; }
    bool isFinishing() const { return finishing_; }
    bool areButtonsBlocked() const { return buttonsBlocked_; }
    int lane() const { return lane_; }
    int caught() const { return caught_; }
    int lastCaughtColumn() const { return lastCaughtColumn_; }
    int coinTotal() const { return haul_.coins; }
    const Haul& rideHaul() const { return haul_; }
    int rideIndex() const { return rideIndex_; }
    int runningSound() const { return runningSound_; }
    /// The scrolled share of the track in percent.
    float scrolledPercent() const;

private:
    /// The play button grows in from a tenth of its size (not while its guide shows).
    void popInPlayButton();

    struct Cell
    {
        eng::Node* node = nullptr;
        int kind = -1;
        int count = 0;
    };
    void startRide();
    void finish();
    void closeLayer(bool disableClose);
    void catchCell(int row, int column);
    void pauseTrack();
    void resumeTrack();
    void setRewardIcon(int slot, int kind, int count, int tag);
    void showStrip();
    void addToParent(eng::Node* popup, int nameEntry);
    static bool overlayVisible();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* trackPanel_ = nullptr;
    eng::ui::ScrollPanel* track_ = nullptr;
    eng::ui::ProgressBar* progress_ = nullptr;
    eng::Ptr<eng::ui::Timeline> roadTimeline_;
    eng::Ptr<eng::Skeleton> snowman_;
    std::array<eng::Node*, kRewardPairs> slots_{};
    eng::ui::Text* coinLabel_ = nullptr;
    eng::Node* pricePanel_ = nullptr;
    eng::ui::Text* priceTickets_ = nullptr;
    eng::ui::Text* priceText_ = nullptr;
    eng::Ptr<eng::ui::Timeline> priceTimeline_;
    eng::Node* notEnough_ = nullptr;
    eng::Node* guideTarget_ = nullptr;
    std::array<eng::ui::Button*, 6> buttons_{}; // close, help, buy, go play, play, next ride
    std::array<std::array<Cell, kColumns>, kRows> cells_{};
    eng::Ptr<eng::TouchListener> listener_;

    Haul haul_;
    int rideIndex_ = 0;
    int caught_ = 0;
    int lastCaughtColumn_ = -1;
    int lane_ = 0;
    bool busy_ = true;
    bool playGuidePending_ = false;
    bool riding_ = false;
    bool finishing_ = false;
    bool buttonsBlocked_ = false;
    int runningSound_ = -1;
    float threshold_ = 3.5f;

    // The tutorial timer is one for all instances.
    static inline float tutorialElapsed_ = 0;
    static inline bool tutorialOn_ = false;
};
