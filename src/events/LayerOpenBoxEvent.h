#pragma once
// The open-box event (type 24, six days): tickets won on the card table open boxes on a board of
// up to eight; one box of each board holds its key, which pays the board's two rewards and one
// pass point and moves on to the next of 20 boards. The points advance a ten-tier quest pass.
//
// The statics are the event's model, usable while no board is open (the scheduler, the item
// store, the purchase poll, the level-won screen and the map reach them): the list
// "open_box_config" below, the clock and the tables. An instance is the board layer.
//
//   0 tickets   1 stage (1 + boxes opened without the key; picks the next box's cost)
//   2 pass points   3 board 0..19   4 pass state 0..4   5 guide step 0..6   6 VIP tiers claimed
//   7 normal tiers claimed   8 unused   9..16 boxes 0..7: 0 hidden, 1 closed, 2 opened
//
// A box's whole outcome (its tickets, the reward or the key with the board's rewards, the point
// and the board completion) is written in one store batch at the tap; the animations that follow
// only show it, so a board closed or an app ended at any frame loses nothing.

#include "src/core/GameItem.h"
#include "src/core/HeldCoins.h"

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>
#include <functional>
#include <vector>

namespace eng
{
class RenderTarget;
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

class LayerOpenBoxEvent : public eng::Node
{
public:
    static constexpr int kConfigCount = 17;
    static constexpr int kTicketsSlot = 0;
    static constexpr int kStageSlot = 1;
    static constexpr int kPointsSlot = 2;
    static constexpr int kBoardSlot = 3;
    static constexpr int kPassSlot = 4;
    static constexpr int kGuideSlot = 5;
    static constexpr int kVipSlot = 6;
    static constexpr int kNormalSlot = 7;
    static constexpr int kFirstBoxSlot = 9;

    static constexpr int kWindow = 518400;
    static constexpr int kBoards = 20;
    static constexpr int kBoxes = 8;
    static constexpr int kTiers = 10;
    static constexpr const char* kTextFile = "hit_open_box.csv";
    /// String-table entry naming the layer in the main scene (also the guide's tags 24 and 25).
    static constexpr int kNameEntry = 33;
    static constexpr const char* kRootName = "OpenBoxRoot";
    static constexpr int kSaleMessage = 132;
    static constexpr int kPassMessage = 133;
    static constexpr int kSecondPassMessage = 134;
    static constexpr int kSaleProduct = 82;
    static constexpr int kPassProduct = 83;
    static constexpr int kSecondPassProduct = 84;
    /// Coins the all-boards congratulation pays.
    static constexpr int kAllBoardsCoins = 100000;
    /// Where paid rewards fly to (the coin counter of the top bar).
    static constexpr eng::Vec2 kRewardTarget{43, 683};

    /// Ticket cost of the next box by stage 0..8; above 8 a box costs 10.
    static constexpr std::array<int, 9> boxCosts = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    static constexpr std::array<int, kBoards> boxesPerBoard = {2, 3, 3, 4, 4, 5, 5, 6, 6, 6,
                                                               7, 7, 7, 8, 8, 8, 8, 8, 8, 8};
    /// The two rewards of each board, paid with its key.
    static constexpr GameItem rewardItems[kBoards][2] = {
        {GameItem::Coins, GameItem(3)}, {GameItem::Coins, GameItem(4)}, {GameItem::Coins, GameItem(5)},
        {GameItem::Coins, GameItem(6)}, {GameItem::Coins, GameItem(3)}, {GameItem::Coins, GameItem(4)},
        {GameItem::Coins, GameItem(5)}, {GameItem::Coins, GameItem(6)}, {GameItem(1), GameItem(2)},
        {GameItem::Coins, GameItem(2)}, {GameItem(0), GameItem(2)},     {GameItem::Coins, GameItem(2)},
        {GameItem::Coins, GameItem(3)}, {GameItem(1), GameItem(4)},     {GameItem::Coins, GameItem(5)},
        {GameItem(0), GameItem(6)},     {GameItem::Coins, GameItem(3)}, {GameItem(1), GameItem(4)},
        {GameItem::Coins, GameItem(5)}, {GameItem(0), GameItem(6)},
    };
    static constexpr int rewardItemsCounts[kBoards][2] = {
        {2000, 1}, {2000, 1}, {2000, 1}, {2000, 1}, {3000, 1}, {3000, 1}, {3000, 1}, {3000, 1}, {1, 2},    {6000, 2},
        {1, 2},    {6000, 2}, {6000, 1}, {1, 1},    {6000, 1}, {1, 1},    {6000, 1}, {1, 1},    {6000, 1}, {1, 1},
    };
    /// The quest pass's tiers 1..10 on the normal and the VIP track.
    static constexpr GameItem normalRewards[kTiers] = {
        GameItem::OpenBoxTicket, GameItem(3), GameItem::Coins, GameItem(4), GameItem(2),
        GameItem::OpenBoxTicket, GameItem(5), GameItem::Coins, GameItem(6), GameItem(2),
    };
    static constexpr int normalRewardsCount[kTiers] = {2, 1, 1000, 1, 1, 2, 1, 1000, 1, 1};
    static constexpr GameItem vipRewards[kTiers] = {
        GameItem::OpenBoxTicket, GameItem(3), GameItem::Coins, GameItem(4), GameItem(1),
        GameItem::OpenBoxTicket, GameItem(5), GameItem::Coins, GameItem(6), GameItem(0),
    };
    static constexpr int vipRewardsCount[kTiers] = {5, 1, 5000, 1, 1, 5, 1, 5000, 1, 1};
    /// The VIP track summed, as the pass buy popup lists it.
    static constexpr GameItem vipBuyRewards[8] = {GameItem::OpenBoxTicket,
                                                  GameItem(3),
                                                  GameItem::Coins,
                                                  GameItem(4),
                                                  GameItem(1),
                                                  GameItem(5),
                                                  GameItem(6),
                                                  GameItem(0)};
    static constexpr int vipBuyRewardsCount[8] = {10, 1, 10000, 1, 1, 1, 1, 1};
    /// The sale popup's four entries; the purchase pays twice these counts.
    static constexpr GameItem saleRewardItems[4] = {GameItem::Coins, GameItem::OpenBoxTicket, GameItem(1), GameItem(2)};
    static constexpr int saleRewardItemsCounts[4] = {12000, 16, 2, 2};

    // --- model ----------------------------------------------------------------------------------

    /// The end time the scheduler gave the running event.
    static int endTime;
    /// Set when the 20th board was finished: the board-reward popup's close rebuilds the board.
    static bool bPassAll;

    static void loadConfig();
    static void saveConfig();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();

    /// Seconds left while the event ends within 518,400 s, else -1.
    static int getSecondsLeft();
    /// The start operation the scheduler calls: 2 tickets, stage 1, boxes 0 and 1 closed, the
    /// guide step kept, everything else 0.
    static void reset();

    static int getTickets();
    /// Tickets = max(0, tickets + n), saved.
    static void addTickets(int n);
    /// The stage, a stored negative one read as 0.
    static int getStage();
    static void nextStage();
    static int getNextBoxCost();
    static bool hasEnoughTickets();
    struct OpenableBoxes
    {
        float boxes = 0;
        float leftOver = 0;
        float nextCost = 0;
    };
    /// Boxes the tickets open from the current stage on (the stage's costs, then cycles of
    /// 1..8), what is left over and the cost it falls short of.
    static OpenableBoxes getOpenableBoxes();
    /// The board 0..19; a stored value outside restarts the boards (logged) and reads 0.
    static int getBoard();
    static void nextBoard();
    /// Stage 1, board + 1.
    static void finishBoard();
    /// Board 0, stage 1, boxes 0 and 1 closed, 2..7 hidden.
    static void restartBoards();
    /// Box i's state; 0 for i outside 0..7 (logged).
    static int getBoxState(int i);
    /// Box i := max(s, 0); i outside 0..7 changes nothing (logged).
    static void setBoxState(int i, int s);
    /// Opened boxes close again; -1 when the closed count equals the new board's box count,
    /// else that count k (the caller then closes box k - 1).
    static int prepareNextBoard();
    static int getBoxProgress();
    /// Points = max(0, points + n); n = 0 clears them. Saved.
    static void addBoxProgress(int n);
    static int getPassState();
    /// A purchase of the pass: 1 (product 83) applies only in state 0, 3 (product 84) only in
    /// state 2, so a late or repeated report never moves the state back (logged). Other values
    /// are stored as max(n, 0). True when stored.
    static bool setBought(int n);
    static int getVipClaimed();
    static void setVipClaimed(int n);
    static int getNormalClaimed();
    static void setNormalClaimed(int n);
    static int getGuideStep();
    static void setGuideStep(int n);
    /// Closed boxes on the board.
    static int closedBoxes();

    /// What one paid box turned out to be; everything in it was written with the tickets.
    struct BoxOutcome
    {
        bool opened = false; // false: too few tickets or not a closed box; nothing written
        int box = -1;
        int cost = 0;
        bool key = false;
        Item reward;      // a plain box's reward
        int keyCoins = 0; // a key's coins
        int board = 0;    // the board the key was found on
        std::array<Item, 2> boardRewards{};
        bool allBoards = false; // the key of board 19: the boards restarted, the congratulation paid
        int newBox = -1;        // prepareNextBoard's k, -1 for none
    };
    /// The key's chance with `closed` closed boxes (the opened one included) and a roll 0..99.
    static bool keyFound(int closed, int roll);
    /// Pays the box's tickets and writes its outcome in one store batch: the box opened, then a
    /// plain reward with the stage + 1, or the key (guide step 3 forces it) with its coins, the
    /// board's rewards, one pass point and the board completion; after board 19 the boards
    /// restart and the congratulation's coins are paid with it. Coins paid are added to `held`
    /// first, so the counters show them only as their flights land.
    static BoxOutcome payBox(int i, HeldCoins* held = nullptr);

    // --- the layer -------------------------------------------------------------------------------

    static LayerOpenBoxEvent* create();
    ~LayerOpenBoxEvent() override;
    bool init() override;
    const char* typeName() const override { return "LayerOpenBoxEvent"; }

    /// Title, board, tickets, next cost, the pass badge; guide step 5 at stage 2.
    void updateView();
    /// The guide overlay's tap (tags 24, 25): step 2 at box 0, else step 4 at the progress.
    void showGuide();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// A closed box on the board, which a tap opens.
    bool isOpenable(int i) const;
    /// The box under a world point whose sprite is opaque there (alpha above 50), or -1.
    int hitBox(eng::Vec2 world);
    /// The tap on box i: the sale popup when tickets are short, else the paid flight.
    void tapBox(int i);
    void openBox(int i);
    void showBoxReward(int i);
    void showNextBoard();
    void rebuildBoard();
    void updateBoardRewards();
    void animateBoardProgress();

    // --- for tests, the host and the benchmark --------------------------------------------------
    bool isBusy() const { return busy_; }
    eng::ui::Button* button(int tag) const;
    eng::Node* box(int i) const;
    eng::Sprite* boxSprite(int i) const;
    eng::RenderTarget* boxTarget(int i) const;
    int shownState(int i) const;
    eng::ui::Text* ticketText() const { return ticketText_; }
    eng::ui::Text* boardText() const { return boardText_; }
    eng::ui::Text* progressText() const { return progressText_; }
    eng::ui::ProgressBar* progressBar() const { return progressBar_; }
    const BoxOutcome& lastOutcome() const { return outcome_; }
    /// Coins this layer paid whose flights have not shown them yet.
    HeldCoins* heldCoins() { return &held_; }
    /// The layer open in scene (the running scene when null), or null.
    static LayerOpenBoxEvent* findBoard(const eng::Node* scene);

private:
    /// Adds the popup make() builds to the layer's parent under `name`, unless one is there.
    void addPopupOnce(const std::string& name, const std::function<eng::Node*()>& make);
    void showKey(eng::Node* overlay, eng::Vec2 at);
    void showPlain(eng::Node* overlay, eng::Vec2 at);
    void completeBoard();
    void showBackground();
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::ui::Timeline> badgeTimeline_;
    eng::Ptr<eng::ui::Timeline> rewardTimeline_;
    std::array<eng::ui::Button*, 5> buttons_{};
    std::array<eng::Node*, 3> backgrounds_{};
    std::array<eng::Node*, kBoxes> boxes_{};
    std::array<eng::Ptr<eng::ui::Timeline>, kBoxes> boxTimelines_;
    std::array<eng::Node*, kBoxes> lids_{};
    std::array<eng::Node*, kBoxes> ticketTargets_{};
    std::array<eng::Sprite*, kBoxes> sprites_{};
    std::array<eng::Node*, kBoxes> spriteInners_{};
    std::array<eng::RenderTarget*, kBoxes> targets_{};
    std::array<int, kBoxes> states_{};
    std::array<eng::Node*, 2> rewardSlots_{};
    eng::Node* board_node_ = nullptr;
    eng::Node* ticketPanel_ = nullptr;
    eng::Node* tipAnchor_ = nullptr;
    eng::Node* topBar_ = nullptr;
    eng::Node* progressNode_ = nullptr;
    eng::Node* rewardsPanel_ = nullptr;
    eng::Node* rewardEffect_ = nullptr;
    eng::Node* passBadge_ = nullptr;
    eng::Sprite* flyingTicket_ = nullptr;
    eng::ui::Text* title_ = nullptr;
    eng::ui::Text* boardText_ = nullptr;
    eng::ui::Text* costText_ = nullptr;
    eng::ui::Text* ticketText_ = nullptr;
    eng::ui::Text* progressText_ = nullptr;
    eng::ui::ProgressBar* progressBar_ = nullptr;
    eng::Ptr<eng::TouchListener> listener_;
    HeldCoins held_;
    BoxOutcome outcome_;

    bool busy_ = true;
    int selected_ = -1;
    int newBox_ = -1;
    int board_ = 0;
};
