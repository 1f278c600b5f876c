#pragma once
// The special-card effects and the boosters of the card table: the tapped kinds (volcano, sweep,
// key-card bonus, mallet and mole, flower clearing, mirror), what a move starts (robot, medusa,
// sandglass, flake and sun count-downs, woodpecker, wild change, tumbler, bottle, key flight),
// the payouts of add and dice cards, and the four start boosters and the in-level wild card.
//
// One node of this class lives under the card table and carries every pending step of these
// effects, so a restart of the table cancels them all at once and no step outlives the table.
// Every step finds its cards again by CardRef and the table's node map, never by a kept pointer.
// Effects that lock input count their locks: the table is unlocked when the last one ends.

#include "engine/scene/Node.h"
#include "src/cardgame/CardTableModel.h"

#include <array>
#include <functional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

class CardNode;
class LayerCardTable;

class CardTableEffects : public eng::Node
{
public:
    static constexpr const char* kNodeName = "CardTableEffects";

    static CardTableEffects* create(LayerCardTable* table);
    const char* typeName() const override { return "CardTableEffects"; }

    /// The table's effects node, made on first use.
    static CardTableEffects& of(LayerCardTable& table);
    /// Drops every pending step and lock of the table's effects (the table restarts).
    static void cancelOn(LayerCardTable& table);

    // --- Entry points of the table ------------------------------------------------------------
    /// A free special card was tapped and the table's rules ask for its reaction.
    void onSpecialTap(CardNode* card, TapAction action);
    /// After a table card's play (its record as it was before), with the cards it uncovered.
    void afterTablePlay(CardRef played, const TableCard& before, const std::vector<CardRef>& uncovered);
    /// After a stock draw landed on the waste (not the first draw of a table): the robot check.
    void afterStockDraw();
    /// Starts the effects of cards that just became free: kind 10's bonus, kinds 6 and 7's payout.
    void startUncoverEffects(const std::vector<CardRef>& cards);

    // --- Tapped kinds ---------------------------------------------------------------------------
    void fireVolcano(CardRef ref);
    void fireSweep(CardRef ref);
    void fireTimedBlast(CardRef ref);
    /// A tapped kind-21 card hits the first free mole; false when there is none.
    bool hitMole(CardRef mallet);
    void clearFlowers(CardRef ref);
    /// Kind 10 uncovered or tapped: its fly-off, the key flight and the bonus stock cards.
    void keyCardBonus(CardRef ref);
    /// Three or four new stock cards (the fourth a wild card) fly into the stock.
    void cardsToStock();
    /// A mirror card copies the open card; false (nothing done) when the open card is no normal
    /// card of value 0..12 or the card is no mirror.
    bool copyWasteToMirror(CardRef ref);

    // --- Steps of a move ---------------------------------------------------------------------
    void tickRobotCards();
    void tickMedusaCards();
    /// Sandglass, flake and sun count-downs of the table cards, in table order, after each play.
    void tickCountdowns();
    void throwIce(CardRef flake);
    void woodpeckerRemoveOne(CardRef played, const TableCard& before);
    void changeCardToWild(CardRef played, const TableCard& before);
    /// The free tumbler that takes the played card (counted down), or kNoCard.
    CardRef feedTumbler(CardRef played, const TableCard& before);
    void feedBottle(CardRef played, const TableCard& before);
    void bottleRemoveThree(CardRef bottle);
    void flyKeyToHud(CardRef played, eng::Vec2 from);
    /// Level 501's medusa guide on the first two free medusa cards.
    void showMedusaGuide();

    // --- Payouts ---------------------------------------------------------------------------------
    /// One stock card for one unit of an add or dice card's count, then the next unit, and the
    /// card's fading end after the last one.
    void addStockCardsFromCard(CardRef ref);

    // --- Boosters ------------------------------------------------------------------------------
    /// The remove-three booster (item 3): one plain free card per use left in removeThreeCharges,
    /// one after another; 2.3 s, or 0 when no use is left.
    float useRemoveThreeBooster();
    /// The wild booster (item 4): a wild card takes the place of a plain free card; 2.06 s.
    float useWildOnTableBooster(float delay);
    /// The add-cards booster (item 5): a dice card pays 1..6 stock cards; 2.15 + 0.5 × count + 0.75 s.
    float useAddCardsBooster(float delay);
    /// The two-jokers booster (item 6): a kind-24 and a kind-25 card into the stock; 1.5 s.
    float useTwoJokersBooster(float delay);
    /// The in-level wild card from the world position `from` onto the waste; false when the
    /// table cannot take one now (locked, won, or the open card still in flight).
    bool useWildCardBooster(eng::Vec2 from);
    /// The chosen start boosters in their order (dice, wild after it, colour cards, then the
    /// clear-card booster), `chosen` indexed by item - 3; then `videoStep` at once (or, with the
    /// clear-card booster, after it) and again 2.3 s later. Returns the seconds until the last step.
    float runStartBoosters(const std::array<bool, 4>& chosen, const std::function<void()>& videoStep);

    /// At the end of the first table's deal: the boosters chosen at the level-start popup, each
    /// choice cleared and one booster spent, in their order, with the video-booster step.
    void startLevelBoosters();

    // --- Shared steps ----------------------------------------------------------------------------
    /// An empty node under this one that carries delayed steps (it removes itself at their end).
    eng::Node* addTimerNode();
    /// Adds the layout at the position and drawing order, plays its timeline from frame 0 to
    /// `frames` once and removes it after frames / 60 s. Null when the layout cannot be made.
    eng::Node* playEffect(std::string_view layout, eng::Vec2 position, int zOrder, int frames);

    /// Input locks held by running effects.
    int locks() const { return locks_; }
    /// Cards an effect has chosen and still works on; no other effect picks them.
    bool isBusy(CardRef ref) const { return busy_.count(ref) != 0; }
    size_t busyCards() const { return busy_.size(); }
    /// Steps of effects still pending.
    size_t pendingSteps() const { return children().size(); }

    using eng::Node::init;
    bool init(LayerCardTable* table);

private:
    void lock();
    void unlock();
    CardTableModel& model();
    CardNode* nodeOf(CardRef ref) const;
    /// Takes the card off the table, turns up and starts what it uncovered.
    void leaveTable(CardRef ref);
    /// The node leaves the table's node map (it finishes its own animation and goes).
    eng::Ptr<CardNode> releaseNode(CardRef ref);
    void removeNode(CardRef ref);
    bool freeOnTable(CardRef ref) const;
    bool usable(CardRef ref) const { return freeOnTable(ref) && !isBusy(ref); }
    std::vector<CardRef> blastTargets() const;
    std::vector<CardRef> shuffledNormalCards(bool withoutIce) const;
    void startShake();
    void endShake();
    /// Inserts a new stock card of the kind at index and builds its node.
    CardRef insertStockCard(int index, int kind);
    void finishPayout(CardRef ref);
    /// The table's end-of-table check, once per emptied table.
    void checkCleared();
    void clearCardStep(CardRef ref);
    /// One unit of the booster dice's payout, then the next; its own steps call it, so the dice
    /// is alive.
    void payOutBoosterDice(CardNode* dice, int left);

    LayerCardTable* table_ = nullptr;
    int locks_ = 0;
    std::set<CardRef> busy_;
    std::unordered_map<CardRef, int> robotStart_;
    eng::Node* shaker_ = nullptr;
    eng::Vec2 shakeHome_;
    int shakes_ = 0;
    int checkedTable_ = -1;
};
