#pragma once
// The layer on which one card level is played: the card nodes of the table, the stock and the
// waste, moved and turned as the table's model reports each move. Taps on cards reach
// onCardTapped; the rules themselves are the model's.

#include "engine/scene/Node.h"
#include "src/cardgame/CardTableModel.h"
#include "src/core/GuideCardTable.h"

#include <unordered_map>

class CardNode;
class LayerLevelHud;
class TutorialGuideLayer;

class LayerCardTable : public eng::Node, public GuideCardTable
{
public:
    static LayerCardTable* create();
    LayerCardTable();
    bool init() override;
    ~LayerCardTable() override;
    const char* typeName() const override { return "LayerCardTable"; }

    /// The table while one is alive; null once it is gone.
    static LayerCardTable* getInstance() { return instance_; }

    /// Input is locked while an animation runs: taps on cards and table buttons are ignored.
    static inline bool isForbid = false;
    /// A move was made on this attempt.
    static bool hasPlayed() { return instance_ != nullptr && instance_->model_.hasPlayed(); }
    static inline int startTime = 0;

    CardTableModel& model() { return model_; }
    const CardTableModel& model() const { return model_; }
    int level() const { return level_; }
    /// False when the level's file could not be read: the table is empty and "go_to_level" is posted.
    bool hasLevel() const { return levelLoaded_; }
    void setHud(LayerLevelHud* hud) { hud_ = hud; }
    LayerLevelHud* hud() const { return hud_; }
    /// The level screen's tutorial overlay linked with this table; null without one.
    TutorialGuideLayer* guideLayer() const;

    // --- What the tutorial overlay asks of the table -------------------------------------------
    eng::Node* tableNode() override { return this; }
    bool takesGuidedTaps() const override;
    void tapGuidedCard(eng::Node* card) override;
    void undoGuidedMove() override { undo(); }
    eng::Node* firstStockCard() const override;
    void addCardCopy(eng::Node* card, int faceState, eng::Node* panel, const std::string& name) override;
    eng::ui::Widget* cardTouchArea(eng::Node* card) const override;

    /// Sets up the current level from scratch, with a new attempt's difficulty.
    void restart();
    void onRestartGame();
    /// The node of a card; null when the card has none (taken off and removed).
    CardNode* nodeOf(CardRef ref) const;

    void onCardTapped(CardNode* card);
    /// The top stock card goes onto the waste (initial: the first card after the deal).
    void drawFromStock(bool initial);
    void playTableCard(CardNode* card);
    /// Reverts the last move; the undo button calls it after it has taken its price.
    void undo();
    /// Deals count new face-down cards onto the stock after delay seconds.
    void addCardsToStock(int count, float delay);
    /// One new face-down card jumps into the stock at a random place (an add or dice card's unit).
    void addOneStockCard();
    void update(float dt) override;

    /// Levels 1 to 4: the tap hint points at the card to play, or at the top stock card.
    void showTapHint();
    /// Resets the idle time and hides the tap hint.
    void hideTapHint();

    // --- Rewards during play and the video booster ------------------------------------------
    /// The coin popup at a card (string-table entry 3239, removed after 1.5 s) and the payment.
    void showCoinGain(CardNode* card, int coins);
    /// The level quest's effect on a played card it counted (string-table entry 3242, 1.5 s).
    void showQuestEffect(CardNode* card);
    /// Flies the coins and event tickets a played table card carries; each leaves the card once.
    void collectCardRewards(CardNode* card);
    /// Flies count reward cards from the world position `from` into the stock, behind its top
    /// card: wild cards or normal face-down cards. Nothing when count < 1.
    void insertRewardCardsIntoStock(int count, bool wild, eng::Vec2 from);
    /// Reward cards still on their way into the stock.
    int rewardCardsInFlight() const { return rewardCardsInFlight_; }
    /// Applies the booster a video won at the level-start popup (LayerPlayLevel::videoFinalBooster,
    /// then -1) and ends the start sequence's input lock after the booster's time.
    void applyVideoBooster();
    /// Seconds after which applyVideoBooster unlocks input for a booster value.
    static float videoBoosterUnlockDelay(int booster, float boosterSeconds);

    // --- Boosters (the least of them the buttons and the video booster need) -------------------
    /// A wild card from the world position `from` onto the waste; false when the table cannot
    /// take one now (nothing is spent then).
    bool useWildCardBooster(eng::Vec2 from);
    /// Plays a random plain free table card per charge; its duration, or 0 without charges.
    float useRemoveThreeBooster();
    /// One to six stock cards; its duration.
    float useAddCardsBooster(float delay);
    void useWildOnTableBooster(float delay);
    /// A kind-24 and a kind-25 card into the stock.
    void useTwoJokersBooster(float delay);
    /// True once the level-won screen was asked for.
    bool isWon() const { return won_; }

    /// The level-won screen of a won table (the piggy bank's deposit popup hands over to it).
    void showWinAccount();
    /// A feature's popup between a won table and its won screen (the piggy bank's deposit): it
    /// opens its popup on the table's owner and returns true, the popup then calls
    /// showWinAccount; false when it has nothing to show.
    using WinDeposit = bool (*)(LayerCardTable& table, eng::Node& owner);
    static void registerWinDeposit(WinDeposit deposit);

private:
    // The special-card effects and boosters drive the table's own steps.
    friend class CardTableEffects;

    void countAttempt();
    void dealTable();
    void finishDeal(float longestDelay);
    /// The node of a card record, of the class its kind picks, added to the table.
    CardNode* createBoss(CardRef ref);
    void landStockDraw(CardRef ref);
    void landTableCard(CardRef ref);
    /// The open card spent by an obstacle clear flies onto the tapped card.
    void spendOpenCardOn(CardNode* card, const CardTableModel::ObstacleResult& result, const char* sound);
    void shakeNoMatch(CardNode* card);
    void shakeMissedCards(const std::vector<CardRef>& cards);
    void turnUp(const std::vector<CardRef>& cards);
    /// Cards a removal freed: they turn up, and the guides of the cards they reveal are offered.
    void uncover(const std::vector<CardRef>& cards);
    void refreshWasteVisibility();
    void payStreak(CardNode* card, int coins, int score);
    /// The look of the move's count-downs: each ticked bomb shakes (exploding at 0), each
    /// stepped rank sounds and shows its new value.
    void playTicks(const std::vector<CardRef>& bombs, const std::vector<CardRef>& ranks);
    void explodeBombs(const std::vector<CardRef>& bombs);
    void checkTableCleared();
    void collapseStockForWin();
    void checkPiggyBank();
    void layStockCards(float seconds);
    /// The level's first-move guide, offered when the first waste card lands: level 1 on a
    /// playable card, 23, 41, 81 and 601 on their first free card of the kind.
    void offerFirstMoveGuide(TutorialGuideLayer& guide);

    static inline LayerCardTable* instance_ = nullptr;
    static inline WinDeposit winDeposit_ = nullptr;

    int level_ = 1;
    bool levelLoaded_ = false;
    bool won_ = false;
    /// The streak bar's step of the last table move left it one step short of a goal.
    bool streakNearGoal_ = false;
    CardTableModel model_;
    std::unordered_map<CardRef, eng::Ptr<CardNode>> nodes_;
    LayerLevelHud* hud_ = nullptr;
    eng::Node* tapHint_ = nullptr;
    int dealSound_ = -1;
    int rewardCardsInFlight_ = 0;
};
