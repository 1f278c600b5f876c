#pragma once
// The egg smash event. Its statics are the event's model: a star-joined list of 40 ints under
// "egg_smash_config" (tickets, stage, reward row, the board's smash order and broken eggs, the
// shop position), the constant reward and shop tables, and the rules that read and change them.
// The scheduler, the item store, the level-won panel and the board read and write it through them.

#include "engine/input/TouchDispatch.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>

namespace eng
{
class Sprite;
namespace ui
{
class Button;
class LayoutRoot;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

/// The animations setEggAnimation plays on every whole egg.
enum class EggsAniType
{
    Glow = 0,
    Shake = 1,
    Idle = 2,
};

class LayerEggSmash : public eng::Node
{
public:
    // --- the board ---------------------------------------------------------------------------
    static constexpr int kNameEntry = 22;
    static constexpr const char* kRootName = "EggSmashRoot";
    static LayerEggSmash* create();
    ~LayerEggSmash() override;
    const char* typeName() const override { return "LayerEggSmash"; }
    bool init() override;
    void refreshBoard();
    void updateView();
    void updateTicketText();
    void setEggAnimation(EggsAniType type);
    void onPrizeClaimed();
    void onNewBoard();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void onTick(float dt);
    /// The egg under a world point: its box of 1.125 x the egg sprite, then the sprite's alpha
    /// above 50; -1 for none (broken eggs are skipped).
    int pickEgg(eng::Vec2 world) const;
    bool isBusy() const { return busy_; }
    eng::ui::Button* button(int tag) const;
    eng::Sprite* eggSprite(int egg) const;

    // --- the model ---------------------------------------------------------------------------

    static constexpr int kConfigCount = 40;
    static constexpr int kTicketsSlot = 0;
    static constexpr int kStageSlot = 1;
    static constexpr int kRowSlot = 2;
    static constexpr int kSmashCountSlot = 3;
    static constexpr int kOrderSlot = 4;     // 4..13
    static constexpr int kRevealedSlot = 14; // 14..23
    static constexpr int kBrokenSlot = 24;   // 24..33
    static constexpr int kFlagSlot = 34;
    static constexpr int kArmedSlot = 35;
    static constexpr int kGuideSlot = 36;
    static constexpr int kShopSlot = 37;
    /// The cell whose prize waits for its claim tap, as cell + 1; 0 when none.
    static constexpr int kPendingSlot = 38;
    static constexpr int kShopTailSlot = 39;

    static constexpr int kEggs = 10;
    static constexpr int kWindow = 259200;
    static constexpr int kShopRestart = 22;
    static constexpr int kPackFields = 10;

    /// (GameItem, count) of reward cell row * 10 + cell.
    static constexpr std::array<int, 20> rewardItems = {54, 11, 55, 11, 2, 15, 55, 8, 7, 55,
                                                        54, 11, 55, 11, 3, 6,  55, 5, 4, 55};
    static constexpr std::array<int, 20> rewardItemsCounts = {1, 500,  1, 1000, 1, 5, 1, 5, 5, 1,
                                                              1, 2000, 1, 6000, 2, 2, 1, 2, 2, 1};
    /// Tickets one smash costs in stages 1..8; stages above cost 10 as well.
    static constexpr std::array<int, 8> smashCost = {10, 10, 10, 10, 10, 10, 10, 10};

    using Pack = std::array<int, kPackFields>;
    /// Shop packs: item count, price in cents (0 free), then four (GameItem, count) pairs.
    static constexpr std::array<Pack, 25> rewards = {{
        {1, 0, 53, 5, 0, 0, 0, 0, 0, 0},       {1, 0, 11, 1000, 0, 0, 0, 0, 0, 0},    {1, 0, 2, 1, 0, 0, 0, 0, 0, 0},
        {1, 199, 1, 1, 0, 0, 0, 0, 0, 0},      {3, 0, 2, 2, 11, 8000, 53, 20, 0, 0},  {1, 0, 3, 1, 0, 0, 0, 0, 0, 0},
        {1, 0, 53, 5, 0, 0, 0, 0, 0, 0},       {1, 199, 11, 10000, 0, 0, 0, 0, 0, 0}, {3, 0, 2, 3, 1, 1, 53, 15, 0, 0},
        {2, 0, 4, 1, 53, 10, 0, 0, 0, 0},      {3, 0, 2, 2, 11, 12000, 53, 30, 0, 0}, {1, 0, 53, 10, 0, 0, 0, 0, 0, 0},
        {1, 0, 5, 1, 0, 0, 0, 0, 0, 0},        {1, 299, 11, 15000, 0, 0, 0, 0, 0, 0}, {3, 0, 2, 3, 1, 1, 53, 25, 0, 0},
        {2, 0, 6, 1, 53, 15, 0, 0, 0, 0},      {1, 0, 11, 3000, 0, 0, 0, 0, 0, 0},    {1, 499, 0, 2, 0, 0, 0, 0, 0, 0},
        {3, 0, 2, 4, 11, 20000, 53, 40, 0, 0}, {2, 0, 53, 15, 11, 4000, 0, 0, 0, 0},  {1, 0, 3, 2, 0, 0, 0, 0, 0, 0},
        {1, 699, 11, 30000, 0, 0, 0, 0, 0, 0}, {4, 0, 53, 40, 2, 4, 0, 1, 1, 1},      {2, 0, 4, 2, 53, 20, 0, 0, 0, 0},
        {1, 0, 11, 5000, 0, 0, 0, 0, 0, 0},
    }};
    /// The endless tail of the shop: rows 21..24 of `rewards`.
    static constexpr std::array<Pack, 4> rewards_2 = {rewards[21], rewards[22], rewards[23], rewards[24]};

    /// The end time last read from the scheduler; -1 until first read.
    static int endTime;

    static void saveConfig();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();
    static int config(int index);

    /// Seconds left while the event runs within 259200 s of its end, else -1.
    static int getSecondsLeft();
    /// A new run: 10 tickets, stage 1, no order drawn, shop at pack 0; the guide step is kept.
    static void reset();

    static int getTickets();
    /// Index 0 += n with a floor of 0, saved.
    static void addTickets(int n);
    /// The stage number, from 1.
    static int index();
    static int getSmashCost();
    static bool hasEnoughTickets();
    struct SmashProgress
    {
        float smashes;
        float leftOver;
        float nextCost;
    };
    static SmashProgress getSmashProgress();

    static int getGuideStep();
    static void setGuideStep(int step);
    /// The reward row of the stage, 0 normal or 1 bonus; a stored value other than 1 reads 0.
    static int getRewardRow();
    static int getSmashCount();
    static int getSmashReward(int k);
    static bool isRewardCollected(int cell);
    static bool isEggBroken(int egg);
    static int getFlag();
    static bool isArmed();
    static int getShopIndex();
    static bool isShopTail();
    /// Field 0..9 of the pack shop position `pack` shows; 0 for a field outside.
    static int getShopPackValue(int pack, int field);
    /// Claims the top pack's place: the shop moves on (to 1 with the tail flag at 22), saved at once.
    static void claimShopPack();
    /// Adds the top pack's items and claims its place; the caller's store batch holds both.
    static void grantShopPack();
    /// The product code a paid pack of `price` cents sends to the Java side (112..115).
    static int shopProductCode(int price);

    /// The new-board transition after a grand prize, with the bonus-row rule.
    static void startNextBoardAfterGrandPrize();

    /// Checks the stored board and draws a new smash order when it is not sound: the order
    /// all -1 or ten distinct cells 0..9, the smash count 0..10. A new draw clears the count,
    /// the revealed cells and the broken eggs, all in one save. True when it drew.
    static bool ensureBoardOrder();
    /// Draws the smash order: 1..9 shuffled, cell 0 ninth with chance 1/4, else tenth. One save.
    static void drawSmashOrder();
    /// The cell the next smash reveals, -1 when the board is used up.
    static int nextRewardCell();
    /// Whole eggs left on the board.
    static int wholeEggs();
    /// Pays one smash and arms the board in one save. False (nothing changes) when the
    /// tickets are short, the board is already armed or no whole egg is left.
    static bool payForSmash();
    /// Breaks `egg` and commits the next cell's prize as pending, in one save; the cell, or
    /// -1 when nothing was committed (not armed, egg broken, board used up).
    static int smashEgg(int egg);
    /// The cell whose prize waits for its claim, -1 when none.
    static int pendingCell();
    /// Clears the pending prize (the claim tap) and, after a grand prize, lays the next board.
    /// The cell claimed, -1 when none was pending.
    static int claimPending();
    /// (GameItem, count) of a reward cell on the current row.
    static int cellItem(int cell);
    static int cellCount(int cell);

private:
    struct Egg
    {
        eng::Node* node = nullptr;
        eng::Node* whole = nullptr;
        eng::Node* broken = nullptr;
        eng::Node* glow = nullptr;
        eng::Sprite* sprite = nullptr;
        eng::Node* prizeHolder = nullptr;
        eng::Ptr<eng::ui::Timeline> wholeTimeline, brokenTimeline, glowTimeline;
    };
    struct Cell
    {
        eng::Node* holder = nullptr;
        eng::Node* marker = nullptr;
        eng::Ptr<eng::ui::Timeline> markerTimeline;
    };
    void buildCells();
    void colourCells();
    void skinEggs();
    void openShop();
    void addPopupOnce(const std::string& name, eng::Node* (*make)());
    void payForSmashTapped();
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchEnded();
    void smash();
    void commitSmash();

    bool busy_ = false;
    int smashingEgg_ = -1;
    int revealedReward_ = -1;
    int rewardRow_ = 0;
    int shownRewardRow_ = 0;
    int previousStage_ = 0;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* rewardPanel_ = nullptr;
    eng::Node* eggsPanel_ = nullptr;
    eng::ui::Text* stageText_ = nullptr;
    eng::ui::Text* milestoneText_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    eng::ui::Text* ticketText_ = nullptr;
    eng::Node* hammer_ = nullptr;
    eng::Ptr<eng::ui::Timeline> hammerTimeline_;
    std::array<eng::ui::Button*, 5> buttons_{}; // close, help, shop, hammer, ticket counter
    std::array<Egg, kEggs> eggs_{};
    std::array<Cell, kEggs> cells_{};
    eng::Ptr<eng::TouchListener> listener_;
};
