#pragma once
// The rules and state of one card table: the table cards laid out from the loaded level, the
// stock and the waste (the open card and the move history), the deal of face values with its
// difficulty rules, moves, undo and the end of a table. No scene: the card table layer drives it
// and animates what each call reports, and tests drive it directly.

#include "engine/base/Math.h"
#include "src/cardgame/CardData.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

/// Where a card on the waste came from; undo reads it.
enum class MoveKind : int
{
    Table = 0,
    Stock = 1,
    WildBooster = 2,
};

/// Event token slots of a table card; 0 is none.
struct CardTokens
{
    int farm = 0;
    // The tickets of the other events a card carries, collected when it is played.
    int merge = 0;
    int magicPair = 0;
    int monkeyRun = 0;
    int wishWheel = 0;
    int treasureExpress = 0;
    int roulette = 0;
    int snowman = 0;
    int pandaHome = 0;
    int eggSmash = 0;
    int pandaMaze = 0;
    int jollySanta = 0;
    int decorateHome = 0;
    int bingo = 0;
    int openBox = 0;
};

/// One card of the table, the stock or the waste: its record and the table's state on it.
struct TableCard
{
    CardData data;
    std::vector<int> covers;       // ids still lying on the card; free when empty
    std::vector<int> layoutCovers; // the cover list as laid out, for undo
    MoveKind moveKind = MoveKind::Table;
    bool moving = false;  // on its way to the waste
    bool keyCard = false; // a key card of a table that is not the last
    bool faceUp = false;
    bool twoFaceFlipped = false;
    bool removed = false; // consumed by an obstacle hit or taken off by an effect
    CardTokens tokens;

    bool isFree() const { return covers.empty(); }
};

/// Handle of a card: its index in CardTableModel::card(). Stable for the life of an attempt.
using CardRef = int;
inline constexpr CardRef kNoCard = -1;

/// The GameConfig values the difficulty reads and writes (slots 0..4).
struct DifficultyConfig
{
    int winStreak = 0;
    int storedPercent = 0;
    int lastWinTime = 0;
    int attempts = 0;
    int quickLosses = 0;
};

/// What a tap on a card asks for; the layer runs the matching operation and its animation.
enum class TapAction
{
    Ignored,    // input locked, a covered card, a booster wild card, a card not on the table
    DrawStock,  // a stock card: drawFromStock(false)
    Play,       // playToWaste
    ClearWheat, // the obstacle actions: clearWheat .. breakStone
    ClearLeaf,
    ClearHay,
    BreakIce,
    ClearBomb,
    BreakStone,
    Volcano, // the special reactions of kinds 8, 9, 10, 21 (with a mole), 23
    Sweep,
    KeyBonus,
    HitMole,
    ClearFlowers,
    NoMatch, // shake; a mirror card copies the open card first
};

class CardTableModel
{
public:
    static constexpr int kMaxPool = 100;
    static constexpr int kStockZBase = 60;

    /// A table for the given level; the design width picks the stock row height.
    explicit CardTableModel(int level, int designWidth = 1280);

    int level() const { return level_; }

    // --- Set-up -----------------------------------------------------------------------------
    /// Sets up the level's first table from the loaded LevelData: piles emptied, table laid out,
    /// tokens placed and LevelData::bottomNum stock cards dealt. True when the level has cards.
    bool restart();
    /// Lays out table tableIndex() from the loaded level. Cards of kinds that are never laid
    /// out are skipped and cover ids that no laid-out card has are dropped, each with a log line.
    void layOutTable();
    /// Appends count new face-down normal stock cards (nothing when count < 1).
    void addCardsToStock(int count);
    /// Inserts a new stock card of that kind (0 a normal face-down card, 5 a wild card) at index,
    /// held to 0..stock size.
    CardRef insertIntoStock(int index, int kind);
    /// A new face-down normal stock card at a random index 0..size - 1 (0 with an empty stock).
    CardRef addOneStockCard();
    /// One running event's tokens on a new deal: up to `quota` eligible cards (30 % each, at most
    /// 30 passes) get `count()` in their `slot`; a count of 0 uses a pick and leaves the card free.
    struct TokenRow
    {
        bool (*running)() = nullptr;
        int quota = 0;
        int (*count)() = nullptr;
        int CardTokens::*slot = nullptr;
    };
    /// The events fill the token rows from their registration files. `order` is the row's place
    /// in the deal (1 treasure express, 2 snowman rider, 3 egg smash, 4 jolly santa, 5 open box),
    /// so the order holds whoever registers first; a second row of one order replaces the first.
    static void registerTokenRow(int order, const TokenRow& row);
    /// The farm's probe of its factory task, which the table asks before placing farm tokens.
    static void registerFarmTask(bool (*active)());
    /// The registered probe's answer; false while no farm registered one.
    static bool farmTaskActive();
    /// Places the registered events' tokens, then the farm tokens while the farm's factory task
    /// is set up.
    void placeCardRewards(bool farmTaskActive);
    /// After the deal: every free table card turns face up; a card without a face gets a random one.
    std::vector<CardRef> turnUpFreeCards();

    struct AttemptStart
    {
        bool sendReachEvent = false; // "level_reach" + level / 100 with "%03d@%d"
        std::string reachEvent;
        std::string reachData;
    };
    /// Attempt counting and the difficulty of this attempt; writes back into config what the
    /// stored GameConfig must hold afterwards (attempts, and the percent in two of the cases).
    AttemptStart startAttempt(DifficultyConfig& config, int gameTime);
    /// The difficulty percent of this attempt above level 25 (nothing up to 25), from the help
    /// percent and the stored config; writes the stored percent back in two of the cases.
    void computeDifficulty(DifficultyConfig& config, int gameTime);

    // --- Queries ------------------------------------------------------------------------------
    const TableCard& card(CardRef ref) const;
    TableCard& card(CardRef ref);
    int cardCount() const { return static_cast<int>(cards_.size()); }
    const std::vector<CardRef>& tableCards() const { return table_; }
    const std::vector<CardRef>& stockCards() const { return stock_; }
    const std::vector<CardRef>& wasteCards() const { return waste_; }
    /// The open card, kNoCard when the waste is empty.
    CardRef openCard() const { return waste_.empty() ? kNoCard : waste_.back(); }
    bool onTable(CardRef ref) const;
    bool inStock(CardRef ref) const;

    /// The match test of a table card against the open card.
    bool canPlayOnWaste(CardRef ref) const;
    /// The tap dispatch: what a tap on the card asks for (nothing changes).
    TapAction classifyTap(CardRef ref) const;
    /// Refills missedCards() and returns the card to hint at (the first on level 1, else the last).
    CardRef findRemovableCard();
    const std::vector<CardRef>& missedCards() const { return missed_; }
    /// The cards shaken when the player draws: missedCards, then each free kind-21 card once for
    /// every free kind-22 card.
    std::vector<CardRef> shakeList() const;

    /// Sorted values of the first 7 free normal table cards found in table order (values >= 0).
    std::vector<int> getFreeCardValues() const;
    /// The same for the free normal cards whose bomb counter is above 0.
    std::vector<int> getFreeBombCardValues() const;

    // --- Moves ------------------------------------------------------------------------------
    struct PlayResult
    {
        bool played = false;
        std::vector<CardRef> uncovered; // now free and face up (dealt a value when they had none)
        int streakIndex = 0;            // the streak before this play: sound and reward index
        int streakCoins = 0;            // coins of the streak reward, paid by the layer
        int streakScore = 0;
        std::vector<CardRef> bombsTicked;   // free cards whose bomb counted down
        std::vector<CardRef> bombsExploded; // those of them at 0: "show_lose" follows
        std::vector<CardRef> ranksStepped;  // free cards whose rank stepped
        bool tableEmptied = false;
        bool keyCard = false; // the played card carried a key
    };
    /// A table card goes onto the waste: appended at once, moving until landOnWaste.
    PlayResult playToWaste(CardRef ref);
    /// The table move's flight ended. True when the table is now empty (checkTableCleared follows).
    bool landOnWaste(CardRef ref);

    struct DrawResult
    {
        CardRef card = kNoCard; // the drawn card, in flight until landStockDraw
        std::vector<CardRef> shaken;
    };
    /// The top stock card leaves the stock, dealt a value when it has none (with the fixed first
    /// values of the tutorial levels). Nothing with an empty stock.
    DrawResult drawFromStock(bool initial);
    struct LandResult
    {
        bool initial = false;
        std::vector<CardRef> bombsTicked;
        std::vector<CardRef> bombsExploded;
        std::vector<CardRef> ranksStepped;
    };
    /// The drawn card lands on the waste.
    LandResult landStockDraw(CardRef ref);
    /// Draws from the stock that have not landed yet.
    int drawsInFlight() const { return drawsInFlight_; }

    struct ObstacleResult
    {
        bool hit = false;
        CardRef spent = kNoCard;  // the open card that flew to the obstacle and is gone
        bool bombCardOff = false; // the bomb card left the table
        std::vector<CardRef> uncovered;
        bool tableEmptied = false;
        bool drawNeeded = false; // the waste is empty now: draw from the stock
    };
    /// The obstacle clears: each spends the open card on the tapped card's marker (the wheat's
    /// hand, one leaf, one hay layer, the ice, the bomb card itself, one stone). Nothing unless
    /// the tap asks for that clear, or while the waste is empty or its card is still in flight.
    ObstacleResult clearWheat(CardRef ref);
    ObstacleResult clearLeaf(CardRef ref);
    ObstacleResult clearHay(CardRef ref);
    ObstacleResult breakIce(CardRef ref);
    ObstacleResult clearBombCard(CardRef ref);
    ObstacleResult breakStone(CardRef ref);

    /// Takes a card off the table by an effect and uncovers the cards under it.
    std::vector<CardRef> takeOffTable(CardRef ref);
    /// Removes the id of the card from every live cover list; the cards left free are dealt a
    /// value when they have none and turn face up. Returns them.
    std::vector<CardRef> uncoverCards(CardRef ref);
    /// Puts the card's id back into the cover lists that held it; returns the cards turned down.
    std::vector<CardRef> restoreCovers(CardRef ref);
    /// Takes the top stock card away for good (the robot's grab); kNoCard with an empty stock.
    CardRef takeTopStockCard();
    /// A new wild card onto the waste as the in-level wild booster's move (undo skips it).
    CardRef addWildToWaste();

    // --- Undo -------------------------------------------------------------------------------
    /// At least two waste cards, the open card not a booster wild card and not in flight, and no
    /// draw in flight.
    bool canUndo() const;
    struct UndoResult
    {
        MoveKind kind = MoveKind::Table;
        bool undone = false;
        CardRef card = kNoCard;
        std::vector<CardRef> coveredAgain; // turned face down again
    };
    /// Reverts the last move when canUndo holds.
    UndoResult undo();

    // --- End of a table -----------------------------------------------------------------------
    enum class TableEnd
    {
        NotCleared,
        NextTable, // the next table has been laid out; the stock and the waste stay
        Won,       // the level's last table is cleared: the win sequence follows
    };
    /// Seconds to wait after the move that emptied the table before endOfTable: 2 with key cards.
    float tableClearedDelay() const { return keyCards_ > 0 ? 2.0f : 0.0f; }
    TableEnd endOfTable();

    struct StockPayout
    {
        int cards = 0;
        int coinsEach = 0;
        std::vector<int> scores; // per stock card, in stock order
        int totalCoins() const { return cards * coinsEach; }
    };
    /// The win payout of the stock cards left.
    StockPayout payOutStock() const;
    /// Empties the waste when the level-won screen opens.
    void clearWaste();

    // --- Deal ---------------------------------------------------------------------------------
    int popRandom();
    /// One refill step of the random pool for this frame (idle time decides the frame).
    void refillPool();
    /// Per frame: idle time and the pool. True when the tap hint is due (levels up to 4).
    bool update(float dt);
    void resetIdle() { idleTime_ = 0.0f; }
    int dealValue(bool forTableCard);
    int helpfulValue(bool forTableCard);
    /// The value 0..12 that lets the most of the given values be played in a row.
    int pickBestValue(const std::vector<int>& values);
    std::vector<int> deadValues() const;
    /// The distinct values (>= 0) of free normal table cards, in table order until there are 7.
    std::set<int> faceUpValues() const;
    /// The two values next to v: (v + 1) mod 13 and (v + 12) mod 13.
    static std::set<int> neighbourValues(int v);
    /// True when neither neighbour of v is among the face-up values.
    static bool isValueDead(int v, const std::set<int>& faceUp);
    /// What biases the suit of a newly uncovered table card besides chance.
    struct SuitRules
    {
        int questSuit = -1; // a comeback level quest's card kind while it runs, else -1
        /// The suit a free bottle card asks for, -1 when unknown.
        std::function<int(CardRef bottle)> bottleSuit;
    };
    void setSuitRules(SuitRules rules) { suitRules_ = std::move(rules); }
    /// The suit of a newly uncovered table card: random, then the comeback quest's kind in 39 %
    /// of the deals, then the first free bottle's suit with chance (attempt x 5 + 35) %.
    int dealSuit();

    // --- Fields of 2.210 --------------------------------------------------------------------------
    int tableIndex() const { return tableIndex_; }
    int tableMoves() const { return tableMoves_; }
    int streak() const { return streak_; }
    int keyCards() const { return keyCards_; }
    int attempt() const { return attempt_; }
    float helpPercent() const { return helpPercent_; }
    int difficulty() const { return difficulty_; }
    float idleTime() const { return idleTime_; }
    bool hasPlayed() const { return hasPlayed_; }
    int streakCoinsCount() const { return streakCoinsCount_; }
    const std::vector<int>& randomPool() const { return randomPool_; }
    int removeThreeCharges = 0;

    /// Where stock card n and the waste card stand, in the layer's coordinates; draw orders of
    /// the piles.
    float stockY() const { return designWidth_ < 1280 ? -265.0f : -247.0f; }
    eng::Vec2 stockPosition(int n) const;
    eng::Vec2 wastePosition() const { return {74.0f, stockY()}; }
    int stockZOrder(int n) const { return static_cast<int>(stock_.size()) - n + kStockZBase; }

    // Parts of the rules, public for the layer and the tests.
    static double computeEasyPercent(int level);
    static int failurePenalty(int level);
    static int streakBonus(int level, int winStreak);
    /// Cards that can be played in a row from a waste value over the given values.
    static int chainLength(const std::vector<int>& values, int start, int depth);

    // Test and booster seams.
    void setDifficulty(int percent) { difficulty_ = percent; }

private:
    CardRef newCard(const CardData& data, MoveKind kind);
    void removeFromList(std::vector<CardRef>& list, CardRef ref);
    /// Sets hasPlayed_ and, at the first move of the attempt, the level's moved mark.
    void notePlayed();
    void flipTwoFaces();
    void setFace(TableCard& c, int value, int suit);
    /// The move's count-down of the free bombs and step of the free ranks, into the result.
    template <class Result> void tickBombsAndRanks(Result& result);
    /// The shared start of the obstacle clears: when the tap asks for `action` and the open card
    /// has landed, the open card leaves the waste for good; true then.
    bool spendOpenCard(CardRef ref, TapAction action, ObstacleResult& result);
    ObstacleResult& endObstacle(ObstacleResult& result);

    int level_;
    int designWidth_;
    std::vector<TableCard> cards_;
    std::vector<CardRef> stock_;
    std::vector<CardRef> table_;
    std::vector<CardRef> waste_;
    std::vector<CardRef> missed_;
    std::vector<int> randomPool_;
    int drawsInFlight_ = 0;
    int tableIndex_ = 0;
    int tableMoves_ = 0;
    int streak_ = 0;
    int keyCards_ = 0;
    int attempt_ = 0;
    float helpPercent_ = 0.0f;
    int difficulty_ = 0;
    float idleTime_ = 0.0f;
    bool hasPlayed_ = false;
    int streakCoinsCount_ = 0;
    SuitRules suitRules_;
};
