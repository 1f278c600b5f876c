#pragma once
// The Jolly Santa event (type 21, three days): tickets won on the card table buy runs of jumps up
// a tower of 30 steps with four gifts; each gift raises the tier of the shop's pack, and every
// third pack claimed pays a bonus, locks the shop for ten hours and starts a new tower.
//
// The statics are the event's model, usable while no board is open (the scheduler, the item
// store, the purchase poll, the level-won screen and the map reach them): the list
// "jolly_santa_config" below, the clock, the tables and the purchase lock under
// "jollySanta_door_run_endtime". An instance is the board: the column of 31 platforms, the
// Santa figure, the gift strip and the shop with its purchase bar and lock.
//
//   0 tickets       1 purchase counter 1..3 (also the run-cost index)   2 guide step
//   3 gifts reached 0..4   4 gifts presented 0..4   5 steps climbed 0..30
//   6 coins picked up and not paid yet   7 packs bought in this climb

#include "src/core/GameItem.h"

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>
#include <functional>
#include <vector>

namespace eng
{
class Skeleton;
class Sprite;
class TouchListener;
struct Touch;
namespace ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class LayerJollySantaEvent : public eng::Node
{
public:
    static constexpr int kConfigCount = 8;
    static constexpr int kTicketsSlot = 0;
    static constexpr int kSeriesSlot = 1;
    static constexpr int kGuideSlot = 2;
    static constexpr int kGiftsSlot = 3;
    static constexpr int kShownSlot = 4;
    static constexpr int kStepsSlot = 5;
    static constexpr int kCoinsSlot = 6;
    static constexpr int kBoughtSlot = 7;

    /// The event shows while it ends within this many seconds.
    static constexpr int kWindow = 259200;
    /// The purchase lock after the third pack, in seconds.
    static constexpr int kDoorLockSeconds = 36000;
    static constexpr const char* kDoorKey = "jollySanta_door_run_endtime";
    static constexpr const char* kTextFile = "hit_jolly_santa.csv";
    /// String-table entry naming the board in the main scene (also the tutorial's tag 17 lookup).
    static constexpr int kNameEntry = 26;
    static constexpr const char* kRootName = "JollySantaRoot";
    static constexpr int kProduct = 72;
    static constexpr int kBuyMessage = 122;
    static constexpr int kSteps = 30;
    static constexpr int kPlatforms = 31;
    static constexpr int kGifts = 4;
    static constexpr int kTiers = 5;
    static constexpr int kPackColumns = 7;
    static constexpr int kSeriesLength = 3;
    /// Where platform i sits in the column, and the column's y with no step climbed.
    static constexpr float kPlatformSpacing = 65;
    static constexpr float kColumnBaseY = 170;
    /// The figure lands only when its world y is at least this (below it a contact is a miss).
    static constexpr float kLandingY = 295;
    /// The climb's update interval, and the most ticks one frame runs.
    static constexpr float kTick = 0.009f;
    static constexpr int kMaxTicksPerFrame = 8;

    /// Tickets a run costs by purchase counter 0..8; above 8 a run costs 1.
    static constexpr std::array<int, 9> JollySantaRunCost = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    /// The step numbers of gifts 1 to 4.
    static constexpr std::array<int, kGifts> giftPer = {6, 13, 21, 30};
    /// The next-gift marker's y by gifts reached 0..3 (at 4 it stays at the last).
    static constexpr std::array<float, kGifts> nodeSalutePosY = {780, 1235, 1755, 2340};
    /// The shop's pack by tier (gifts reached): tier c holds c + 3 items, coins first.
    static constexpr GameItem shopRewardItems[kTiers][kPackColumns] = {
        {GameItem::Coins, GameItem::WildCard, GameItem::StartBooster3, GameItem::None, GameItem::None, GameItem::None,
         GameItem::None},
        {GameItem::Coins, GameItem::WildCard, GameItem::StartBooster3, GameItem::AddFiveCards, GameItem::None,
         GameItem::None, GameItem::None},
        {GameItem::Coins, GameItem::WildCard, GameItem::StartBooster3, GameItem::AddFiveCards, GameItem::StartBooster4,
         GameItem::None, GameItem::None},
        {GameItem::Coins, GameItem::WildCard, GameItem::StartBooster3, GameItem::AddFiveCards, GameItem::StartBooster4,
         GameItem::StartBooster1, GameItem::None},
        {GameItem::Coins, GameItem::WildCard, GameItem::StartBooster3, GameItem::AddFiveCards, GameItem::StartBooster4,
         GameItem::StartBooster1, GameItem::StartBooster2},
    };
    static constexpr int shopRewardItemsCount[kTiers][kPackColumns] = {
        {15000, 2, 4, 0, 0, 0, 0}, {20000, 2, 4, 3, 0, 0, 0}, {35000, 2, 4, 3, 3, 0, 0},
        {15000, 2, 4, 3, 3, 6, 0}, {50000, 2, 4, 4, 3, 6, 3},
    };
    /// What the third claim of a series adds besides any coins still waiting.
    static constexpr Item kBonus = {GameItem::WildCard, 2};

    // --- model ----------------------------------------------------------------------------------

    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The cached end of the purchase lock; -1 reads the stored key on the next query.
    static int endDoorTime;
    /// Set only while the bonus congratulations popup of a third claim is being made.
    static bool checkLevelReward;

    static void loadConfig();
    static void saveConfig();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();
    /// Entry i as stored (0 outside the list).
    static int config(int index);

    /// Seconds left while the event ends within 259,200 s, else -1.
    static int getSecondsLeft();
    /// The start operation the event scheduler calls: [2, 1, guide step kept, 0, 0, 0, 0, 0].
    static void reset();
    static int getGuideStep();
    static void setGuideStep(int step);

    static int getTickets();
    /// Tickets = max(0, tickets + n), saved.
    static void addTickets(int n);
    static int getRunCost();
    static bool hasEnoughTickets();
    struct TicketPlays
    {
        float runs = 0;
        float progress = 1;
        float nextCost = 1;
    };
    /// Runs the tickets pay for, and the progress towards the next and its cost (both 1 with the
    /// table of ones).
    static TicketPlays getTicketPlays();

    /// Gifts reached and gifts presented, read clamped to 0..4 (a damaged value never indexes a
    /// table); steps climbed clamped to 0..30.
    static int getGiftCount();
    static int getShownGiftCount();
    static int getSteps();
    static int getPendingCoins();
    /// The purchase counter of the series, read clamped to 1..3.
    static int getSeries();
    static void addGiftCount(int n);
    static void addBoughtCount(int n);
    /// Entry 4 = max(entry 3, 0): every gift reached has been presented.
    static void markGiftsShown();
    static void setSteps(int steps);
    static void addPendingCoins(int n);
    static void clearPendingCoins();
    /// A fresh tower in the same event: counter 1, entries 3 to 7 zero, tickets and guide kept.
    static void resetClimb();

    /// The shop pack of a tier (clamped to 0..4), coins first.
    static std::vector<Item> shopPack(int tier);
    /// The purchase lock's end as stored (cached in endDoorTime).
    static int getDoorEndTime();
    /// Seconds of lock left while 0 < left <= 36,000, else -1.
    static int doorSecondsLeft();
    static void writeDoorEnd(int end);

    /// What a claimed pack did to the series.
    struct PackClaim
    {
        bool counted = false; // the claim paid a pack and moved the counter
        int level = 0;        // the bar's purchase level to show: 1, 2, or 3 for the bonus
        bool bonus = false;   // the third claim: bonus paid, lock written, tower restarted
        int bonusCoins = 0;   // coins still waiting that the bonus paid with it
    };
    /// Counts one claimed pack, inside the caller's store batch with the pack's payment: the
    /// counter + 1; on the third claim the counter goes back to 1, the bonus and any coins still
    /// waiting are paid, the lock is written for 36,000 s and the tower restarts.
    static PackClaim countPackClaim();
    /// Pays, each in one batch with its count, every owed pack of product 72 that no popup holds
    /// (its popup could not be made, or the app ended before the claim), and moves the bar of
    /// the board when one is open in scene. The number paid.
    static int payUnclaimedPacks(eng::Node* scene);
    /// The board open in scene (the running scene when null), or null.
    static LayerJollySantaEvent* findBoard(const eng::Node* scene);

    // --- the board ------------------------------------------------------------------------------

    /// Santa's looks (setSantaState).
    enum class JollySantaType
    {
        Start = 0,
        Jump = 1,
        Land = 2,
        Fail1 = 3,
        Fail2 = 4,
        Miss = 5,
    };

    static LayerJollySantaEvent* create();
    ~LayerJollySantaEvent() override;
    bool init() override;
    void update(float dt) override;
    const char* typeName() const override { return "LayerJollySantaEvent"; }

    void refreshBoard();
    /// The ticket count and the play caption.
    void updateView();
    void updateGiftIcons();
    void resetTowerView();
    /// The paid run's start: armed 4.0833 s later, when the platforms start to slide in.
    void startRun();
    /// Steps coins on a climbed step: 14 in 100 add 1000 (a quarter of them 2000) to entry 6.
    void rollStepCoins();
    void showGiftReached();
    /// After the new-gift popup: the strip re-animates and the new tier's pack is previewed.
    void onGiftShown();
    void showShopPack(int tier, bool animated);
    void showShopInfo();
    void playEffectNode(eng::Node* parent, eng::Vec2 position, const char* layout, int frames);
    /// 0 slides the platforms above the figure in, 1 stops, 2 pauses, 3 resumes them.
    void playRevokeAnimation(int type);
    void setSantaState(JollySantaType state);

    /// The lock's look after the bonus wrote it: buy button out, lock panel and countdown in.
    void startDoorLock();
    void onDoorTick();
    void endDoorLock();
    /// After a claimed pack flew in: the bar runs to the claim's level; on the bonus the bonus
    /// congratulations follow.
    void advancePurchaseBar(const PackClaim& claim);
    /// Ends a run at once without writing anything (the bonus restarted the tower in the store).
    void haltRun();
    /// A fresh tower: the model part, then the board's flags and counters reloaded and redrawn.
    void restartClimb();
    /// The board's part of restartClimb alone (the bonus wrote the model with its claim).
    void reloadClimb();

    /// The jump (touch ended, or the tutorial's tap).
    void jump();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    // --- for tests, the host and the benchmark --------------------------------------------------
    bool isBusy() const { return busy_; }
    bool isRunArmed() const { return runArmed_; }
    bool isRising() const { return rising_; }
    int steps() const { return steps_; }
    int gifts() const { return gifts_; }
    int purchaseLevel() const { return purchaseLevel_; }
    bool isLockShown() const { return lockShown_; }
    eng::Sprite* platform(int i) const;
    eng::Skeleton* figure() const { return figure_; }
    eng::Node* column() const { return column_; }
    eng::Node* marker() const { return marker_; }
    eng::ui::Button* button(int tag) const;
    eng::ui::Text* ticketText() const { return ticketText_; }
    eng::Node* lockPanel() const { return lockPanel_; }
    /// The figure's and a platform's contact rectangles in world space.
    eng::Rect figureRect() const;
    eng::Rect platformRect(int i) const;

private:
    void buildTower();
    /// One 0.009 s step of the climb: the tutorial pause, the flight, the contact test.
    void tick(float dt);
    void showPlatform(int i);
    void land(int index);
    void miss(int index);
    /// Adds the popup make() builds to the board's parent under the entry's name, unless one is
    /// there already (make is not called then: a popup may pay in its init).
    void addPopupOnce(int nameEntry, const std::function<eng::Node*()>& make);
    bool onTouchBegan(const eng::Touch& touch);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::ui::Timeline> seriesTimeline_;
    eng::Ptr<eng::ui::Timeline> lockTimeline_;
    eng::Ptr<eng::ui::Timeline> stripTimeline_;
    eng::Ptr<eng::ui::Timeline> playTimeline_;
    eng::Ptr<eng::ui::Timeline> markerTimeline_;
    eng::Ptr<eng::ui::Timeline> hintTimeline_;
    std::array<eng::Ptr<eng::ui::Timeline>, kGifts> giftTimelines_;
    eng::Node* tower_ = nullptr;
    eng::Node* column_ = nullptr;
    eng::Node* figureHolder_ = nullptr;
    eng::Skeleton* figure_ = nullptr;
    std::array<eng::Sprite*, kPlatforms> platforms_{};
    std::array<eng::Node*, 2> tapTargets_{};
    std::array<eng::Node*, kGifts> giftImages_{};
    std::array<eng::Node*, kGifts> giftMarkers_{};
    std::array<eng::Node*, kGifts> countNodes_{};
    std::array<eng::Node*, kGifts> markerFrames_{};
    std::array<eng::Node*, 2> seriesMarks_{};
    std::array<eng::ui::Button*, 10> buttons_{};
    eng::Node* marker_ = nullptr;
    eng::Node* noGift_ = nullptr;
    eng::Node* shopNode_ = nullptr;
    eng::Node* lockPanel_ = nullptr;
    eng::Node* lockNode_ = nullptr;
    eng::Node* hint_ = nullptr;
    eng::ui::ProgressBar* stepBar_ = nullptr;
    eng::ui::ProgressBar* purchaseBar_ = nullptr;
    eng::ui::Text* ticketText_ = nullptr;
    eng::ui::Text* playCaption_ = nullptr;
    eng::ui::Text* lockText_ = nullptr;
    eng::Ptr<eng::TouchListener> listener_;

    bool runArmed_ = false;
    bool busy_ = true;
    bool rising_ = false;
    float velocity_ = 0;
    int steps_ = 0;
    int gifts_ = 0;
    int purchaseLevel_ = 0;
    bool lockShown_ = false;
    bool hintShown_ = false;
    bool previewOpen_ = false;
    bool infoOpen_ = false;
    float tutorialTimer_ = 0;
    float tickClock_ = 0;
    bool tutorialTried_ = false;
};
