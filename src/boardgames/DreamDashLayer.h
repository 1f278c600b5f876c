#pragma once
// The dream dash (event type 6, five days): won levels earn dream tickets, every 12 become 3
// dice, and each throw walks a marker round a 30-square board collecting money on every step and
// the prize of the square it stops on. Money fills the board's bar in three stages: the first two
// pay a stage reward, the third the board's coin prize; five boards make a round, whose prize the
// level map pays.
//
// The statics are the event's model over single keys of the store (read and written straight),
// usable while no board is open; the board rules that need no nodes are statics too, with the
// random source as an input. An instance is the board's full-screen layer.

#include "src/boardgames/BoardRandom.h"
#include "src/core/GameItem.h"

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <functional>
#include <vector>

namespace eng
{
class Skeleton;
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

class DreamDashLayer : public eng::Node, public BoardRandom
{
public:
    static constexpr int kWindow = 432000;
    static constexpr int kSquares = 30;
    static constexpr int kBoards = 5;
    static constexpr int kMaxPrizes = 16;
    static constexpr int kGiftWindow = 600;
    static constexpr int kNameEntry = 1424;
    static constexpr const char* kRootName = "DreamDashRoot";
    static constexpr const char* kDiceNotification = "add_dice_num";
    static constexpr const char* kFirstGiftNotification = "dream_dash_first_gift";

    /// Bar stage step and coin prize, by board.
    static constexpr std::array<int, kBoards> moneyData = {800, 900, 1000, 1200, 1500};
    static constexpr std::array<int, kBoards> moneyTotalData = {12000, 15000, 18000, 21000, 25000};
    static constexpr std::array<int, kBoards> prizeCount = {10, 10, 11, 11, 12};

    enum Tag
    {
        kTagClose = 1,
        kTagSale = 2,
        kTagRoll = 3,
        kTagPlay = 4,
        kTagStageReward = 5,
        kTagBoardPrize = 6,
        kTagHelp = 7,
        kTagFreeDice = 8,
        kTagFirstHint = 9,
    };

    // --- model ----------------------------------------------------------------------------------

    static int endTime;
    /// The next free-dice gift pays 5 dice instead of 1 (set by the sale's first purchase).
    static inline bool bFirstBuy = false;

    static int getSecondsLeft();
    /// The start operation: round 1, board 0, 3 dice, no tickets or money, square 0, prizes to
    /// lay out again, a gift window ending 600 s on; "firstDashTool" and the guides stay.
    static void resetData();
    /// The first 15 s of a run, or exactly 12 tickets; at most every 1,020 s.
    static bool shouldShowPopup();
    /// The board when the level map's guide has run, else the level map.
    static void openGame();
    static int getDiceCount();
    static void setDiceCount(int n);
    /// Dice = max(0, dice + n); posts "add_dice_num".
    static void addDice(int n);
    static int getTickets();
    static void addTickets(int n);
    /// Every 12 tickets become 3 dice (the board does this when it opens).
    static void convertTickets();
    /// The timed gift's window (−1 below card level 31 or in the 600 s after a window).
    static int getGiftSecondsLeft();

    static int round();
    /// The current board of the round, read as 0..4.
    static int board();
    static int money();
    static int stage();
    static int square();
    static int goldStars();
    static void addGoldStars(int n);

    // --- board rules without nodes --------------------------------------------------------------

    struct Prize
    {
        int kind = -1;
        int square = 0; // 0: no prize
    };
    /// Lays the current board's prizes out once per board ("initDeamData") and reads them back.
    static std::vector<Prize> layoutPrizes(const Random& random);
    /// Money a hop pays: 11..19.
    static int hopMoney(const Random& random);
    /// What a throw's last money did to the bar.
    enum class StageResult
    {
        None,
        StageReward,
        BoardPrize,
    };
    /// The one stage check of a throw, after its money arrived; stores the stage passed.
    static StageResult passStage();
    /// Pays the board's prize (coins plus its gold stars) and completes the board, in one store
    /// batch; returns the coins paid.
    static int completeBoard();
    /// Count of a reward kind for the stage reward's third slot, the gift box and the timed gift.
    enum class CountTable
    {
        StageThird,
        GiftBox,
        TimedGift,
    };
    static int rewardCount(int kind, CountTable table, const Random& random);
    /// The marker's point of a square (it is drawn 46 above it).
    static eng::Vec2 markerPoint(int square);

    // --- layer ----------------------------------------------------------------------------------

    static DreamDashLayer* create();
    bool init() override;
    ~DreamDashLayer() override;
    const char* typeName() const override { return "DreamDashLayer"; }

    void show();
    void layoutBoard();
    void throwDice();
    void step();
    void showStepMoney();
    void collectMoney(int amount);
    void showPrizeFly(int kind, eng::Vec2 from, eng::Vec2 to);
    void onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void close();
    void refreshDice();
    void switchDicePanel(bool diceAvailable);
    void showRollHint();
    void updateStarLabel();
    void updateCountdown(float);
    /// The dice icon's idle animation, variants 1..4.
    void animateDiceIcon(int variant);
    void playBarEffect();
    void playEntryEffect();
    void playBackgroundEffect(eng::Node* on);

    // Popups on the board.
    void showStageReward();
    void showBoardComplete();
    void countUpPrize(float elapsed);
    void showGiftBox();
    void placeTimedGift();
    void openTimedGift();
    void showFreeDiceGift();

    // What tests and the host read.
    bool isBusy() const { return busy_; }
    int stepsLeft() const { return stepsLeft_; }
    const std::vector<Prize>& prizes() const { return prizes_; }
    eng::ui::Button* button(int tag) const;
    eng::ui::Text* prizeLabel() const { return prizeLabel_; }
    eng::Node* popup() const { return popup_.get(); }
    int giftBoxesOpen() const { return giftBoxes_; }
    /// A popup of the board is open: it ends by its own button or sequence, and close waits.
    bool hasOpenPopup() const { return popup_ || freeDice_ || giftBoxes_ > 0; }

private:
    void land();
    void landPrize(int kind, eng::Vec2 from);
    void claimStageReward();
    void claimBoardPrize();
    void claimFreeDice();
    /// A popup of the board in the shared frame (layout, timeline, dim, panel 2368).
    eng::ui::LayoutRoot* makePopup(int layoutEntry, int z, eng::Ptr<eng::ui::Timeline>& timeline);
    void removePopup();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> rootTimeline_;
    eng::Node* panel_ = nullptr;
    std::array<eng::ui::Button*, 10> buttons_{};
    eng::Node* marker_ = nullptr;
    eng::Node* prizeLayer_ = nullptr;
    eng::Node* rollButton_ = nullptr;
    eng::Node* diceIcon_ = nullptr;
    eng::Node* rollHint_ = nullptr;
    eng::Node* closeGroup_ = nullptr;
    eng::Node* hintBubble_ = nullptr;
    eng::Node* firstHint_ = nullptr;
    eng::ui::Button* firstHintArea_ = nullptr;
    eng::Node* banner_ = nullptr;
    eng::Node* barGlow_ = nullptr;
    eng::Skeleton* finger_ = nullptr;
    eng::Node* entryEffect_ = nullptr;
    eng::Node* backgroundEffect_ = nullptr;
    eng::Node* diceHolder_ = nullptr;
    eng::ui::Text* diceText_ = nullptr;
    eng::Node* outOfDice_ = nullptr;
    eng::ui::ProgressBar* ticketBar_ = nullptr;
    eng::ui::Text* ticketText_ = nullptr;
    eng::ui::ProgressBar* moneyBar_ = nullptr;
    eng::Node* moneyGroup_ = nullptr;
    eng::ui::Text* starLabel_ = nullptr;
    eng::ui::Text* boardPrizeText_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    std::array<eng::Node*, 12> moneyLabels_{};
    std::array<eng::Node*, kMaxPrizes + 1> prizeIcons_{};
    eng::Skeleton* dice_[2] = {nullptr, nullptr};
    std::vector<Prize> prizes_;

    // The one popup of the board at a time, and what it holds.
    eng::Ptr<eng::ui::LayoutRoot> popup_;
    eng::Ptr<eng::ui::Timeline> popupTimeline_;
    eng::Ptr<eng::ui::LayoutRoot> freeDice_;
    eng::Ptr<eng::ui::Timeline> freeDiceTimeline_;
    int freeDiceCount_ = 0;
    int giftBoxes_ = 0;
    struct Slot
    {
        GameItem item = GameItem::None;
        int count = 0;
        eng::Node* cell = nullptr;
    };
    std::array<Slot, 3> slots_{};
    eng::ui::Text* prizeLabel_ = nullptr;
    int prizeTarget_ = 0;
    int prizePaid_ = 0;
    float tickAccumulator_ = 0;
    bool tickSound_ = false;
    bool counting_ = false;
    bool goldPhaseDone_ = false;

    eng::ui::LayoutRoot* giftIcon_ = nullptr;
    eng::ui::Text* giftLabel_ = nullptr;
    bool giftActive_ = false;
    static inline int timedGiftCounter_ = 0;

    int stepsLeft_ = 0;
    int inFlight_ = 0;
    int square_ = 0;
    int landed_ = 0;
    int goldCopy_ = 0;
    bool busy_ = false;
    bool firstThrow_ = false;
    bool closing_ = false;
};
