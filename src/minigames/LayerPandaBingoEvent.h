#pragma once
// The panda bingo event. Its statics are the model: the settings list under "panda_bingo_config"
// (tickets, stage, guide step, sale ladder steps, the stage's called balls, the cards' numbers
// and marks), the stage rewards and the grand prize. An instance is the event layer: the path of
// the 12 stages with their rewards, the ticket and coin counters and the buttons to the help,
// the shops and the board.

#include "src/core/GameItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>
#include <vector>

namespace eng::ui
{
class Button;
class LayoutRoot;
class ScrollPanel;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaBingoEvent : public eng::Node
{
public:
    static constexpr int kConfigCount = 182;
    static constexpr int kStages = 12;
    /// The event shows while it ends within this many seconds.
    static constexpr int kWindow = 86400;
    static constexpr int kTicketCost = 10;
    static constexpr int kNumbers = 75;
    static constexpr int kCells = 25;
    static constexpr int kCentreCell = 12;
    static constexpr int kRewardSlots = 3;
    // Entries of the settings list.
    static constexpr int kTicketsSlot = 0;
    static constexpr int kStageSlot = 1;
    static constexpr int kReservedFlagSlot = 3;
    static constexpr int kGuideSlot = 4;
    static constexpr int kSaleSlot = 5;
    static constexpr int kCompleteSlot = 6;
    static constexpr int kBallsSlot = 7;
    static constexpr int kCardsSlot = 82;
    static constexpr int kMarksSlot = 132;
    /// Set while a finished stage's reward is granted and its advance has not been stored yet.
    static constexpr const char* kRewardStartedKey = "panda_bingo_reward_started";
    /// The layer's node name on the main scene (also the tutorial's tag 22 lookup).
    static constexpr int kNameEntry = 31;

    // --- model ---------------------------------------------------------------------------------
    struct PlayProgress
    {
        int plays = 0; // draws the tickets pay for
        int left = 0;  // tickets left over after them
        int cost = kTicketCost;
    };

    /// Entry i of the settings list (loaded on first use); 0 outside it.
    static int config(int index);
    static int getTickets();
    /// Tickets = max(0, tickets + n), saved.
    static void addTickets(int n);
    /// The current stage, read clamped to 1..12 (a damaged value never indexes the tables).
    static int getStage();
    static int getTicketCost() { return kTicketCost; }
    static bool canPlay() { return getTickets() >= getTicketCost(); }
    static PlayProgress getPlayProgress();
    static int getGuideStep();
    static void setGuideStep(int v);
    static int getCalledBall(int i);
    static void setCalledBall(int i, int n);
    /// Balls recorded this stage (the filled slots before the first empty one).
    static int calledBallCount();
    static int getCardNumber(int card, int cell);
    static void setCardNumber(int card, int cell, int n);
    static bool isMarked(int card, int cell);
    static void setMarked(int card, int cell, int v);
    /// Entry 6: every card in play holds a line (kept until the next start).
    static void markStageComplete();
    static int getSaleStep();
    static void setSaleStep(int v);
    /// The stage's title picture (stage 0..11, zero-based), lit or dark; empty outside.
    static std::string getStageImage(int stage, bool lit);
    /// 1 card on stages 1..8, 2 on stages 9..12.
    static int cardCount(int stage);
    /// The three reward slots of a stage 1..12 (GameItem::None for an empty slot).
    static std::array<Item, kRewardSlots> stageReward(int stage);
    /// The event start: every entry 0, then 10 tickets and stage 1; the guide step is kept.
    static void reset();
    /// Next stage (after 12 the path starts again at 1), the reserved flag, balls, cards and
    /// marks cleared and the reward mark dropped, in one store write.
    static void advanceStage();
    /// Writes the stage's reward (and after stage 12 the grand prize) with the reward mark in one
    /// store batch. The flights that follow only show it.
    static void payStageReward(int stage);
    static bool isRewardStarted();

    static constexpr GameItem rewardItems[kStages * kRewardSlots] = {
        GameItem::Coins, GameItem::StartBooster1, GameItem::None,          // 1
        GameItem::Coins, GameItem::StartBooster2, GameItem::None,          // 2
        GameItem::Coins, GameItem::StartBooster3, GameItem::None,          // 3
        GameItem::Coins, GameItem::WildCard,      GameItem::Undo,          // 4
        GameItem::Coins, GameItem::StartBooster1, GameItem::None,          // 5
        GameItem::Coins, GameItem::StartBooster2, GameItem::None,          // 6
        GameItem::Coins, GameItem::StartBooster3, GameItem::None,          // 7
        GameItem::Coins, GameItem::AddFiveCards,  GameItem::StartBooster4, // 8
        GameItem::Coins, GameItem::StartBooster1, GameItem::None,          // 9
        GameItem::Coins, GameItem::StartBooster2, GameItem::None,          // 10
        GameItem::Coins, GameItem::StartBooster3, GameItem::StartBooster4, // 11
        GameItem::Coins, GameItem::AddFiveCards,  GameItem::WildCard,      // 12
    };
    // Stage 10's booster count follows its neighbours: two.
    static constexpr int rewardItemsCounts[kStages * kRewardSlots] = {
        1500, 1, 0, 3000,  1, 0, 5000, 1, 0, 10000, 1, 2, 3000, 2, 0, 4000,  2, 0,
        5000, 2, 0, 10000, 2, 1, 4000, 2, 0, 6000,  2, 0, 8000, 2, 2, 20000, 1, 1,
    };
    static constexpr GameItem topRewardItems[3] = {GameItem::Coins, GameItem::WildCard, GameItem::AddFiveCards};
    static constexpr int topRewardItemsCounts[3] = {77777, 5, 5};

    static void loadConfig();
    static void saveConfig();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();

    /// Seconds left while the event runs within 86400 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;

    // --- the event layer -----------------------------------------------------------------------
    static LayerPandaBingoEvent* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaBingoEvent"; }

    /// The ticket count and the hint of whether balls have been drawn this stage.
    void updateView();
    /// Done, current and locked looks of the 12 stages.
    void refreshStages();
    /// Scrolls the path so that the current stage shows.
    void scrollToStage();
    /// Pays the finished stage's reward (flown from its icons), moves the path on and advances
    /// the stage; after stage 12 the grand prize opens.
    void grantStageReward();
    /// Called when the restart popup closes.
    void onPopupClosed();
    /// The tutorial's tap on step 1: step 2 at the board button.
    void tryShowGuide();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    bool isBusy() const { return busy_; }
    int stageIndex() const { return stageIndex_; }
    eng::ui::ScrollPanel* path() const { return path_; }
    /// The scroll offset of the path for a stage (1..12) on a design width.
    static float scrollOffsetOf(int stage, float designWidth);
    /// How a stage's group looks: 0 done, 1 current, 2 locked.
    int stageLook(int stage) const;

    static constexpr const char* kLayout = "panda_bingo/bingo_event.csb";
    static constexpr const char* kRootName = "PandaBingoEventRoot";

private:
    struct StageGroup
    {
        eng::Node* node = nullptr;
        eng::Node* twoRewards = nullptr;
        eng::Node* threeRewards = nullptr;
        eng::Node* lock = nullptr;
        eng::Node* done = nullptr;
        eng::Node* frame = nullptr;
        eng::Node* title = nullptr;
        int look = 2;
    };
    void setBusyFor(float seconds);
    eng::Node* rewardIcon(int stage, int slot) const;

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::ScrollPanel* path_ = nullptr;
    std::array<StageGroup, kStages> stages_{};
    eng::ui::Text* ticketText_ = nullptr;
    eng::Node* ballsHint_ = nullptr;
    eng::Node* otherHint_ = nullptr;
    eng::Node* guideNode1_ = nullptr;
    eng::Node* guideNode2_ = nullptr;
    eng::ui::Button* boardButton_ = nullptr;
    eng::Node* coinIcon_ = nullptr;
    int stageIndex_ = 0;
    bool busy_ = false;
};
