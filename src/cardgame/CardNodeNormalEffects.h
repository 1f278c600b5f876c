#pragma once
// What a normal card does when the card table changes its counters during play: the woodpecker
// flying up, the flowers opening, the medusa count-down and the stone, the bomb count-down, the
// wheat being cleared, the rank step and the mirror copy, with their sounds and effects on the
// card's markers.
//
// The table's model steps the counters that undo and autoplay share (bombs and rank steps on
// every move, wheat and stone on an obstacle hit); the play... forms animate a change the model
// has made, so a counter is never stepped twice. The others change the card's record themselves.

class CardNodeNormal;
class CardNodeMedusaEffect;
struct TableCard;

namespace eng
{
class Node;
}

class CardNodeNormalEffects
{
public:
    /// Seconds from a bomb reaching 0 until "show_lose" is posted.
    static constexpr float kLoseDelay = 1.0f;
    /// Seconds from a stone hit (or playStoneEffect) until the stone effect runs.
    static constexpr float kStoneDelay = 0.3f;
    /// Seconds the one-shot effect layouts (explosion, stone, wheat) stay.
    static constexpr float kEffectSeconds = 1.6667f;

    /// The woodpecker flies up: visible, "fly_start" once, then "fly_stop" looping after 0.83333 s.
    static void releaseWoodpecker(CardNodeNormal& card);
    /// fl to 0; the flower marker opens after 2.1667 s and goes 1.1667 s later.
    static void openFlowers(CardNodeNormal& card);

    /// One move of the medusa count-down: st down by 1; at 0 the card turns to stone (2 layers).
    static void tickMedusa(CardNodeNormal& card);
    /// The stone effect after 0.3 s.
    static void playStoneEffect(CardNodeNormal& card);
    /// The blow's sound and, 0.3 s later, the stone effect, for a layer the model has taken off.
    static void playStoneHit(CardNodeNormal& card);

    /// The shake, and at 0 the explosion, for a count the model has taken down; the card table
    /// posts the loss for the bombs its model reports.
    static void playBombTick(CardNodeNormal& card);

    /// The wheat blast for wheat the model has cleared.
    static void playWheatClear(CardNodeNormal& card);

    /// The step's sound and refresh for a rank the model has stepped.
    static void playRankStep(CardNodeNormal& card);

    /// The mirror card copies the open card (suit 0..3, value 0..12): only while its mirror
    /// marker is there; the marker goes 0.33333 s later.
    static void copyFace(CardNodeNormal& card, int suit, int value);

    /// Brings the medusa marker in line with st and the stone layers: made when either is above
    /// 0 (showing the stone frame when made for stone), told both, removed when both are 0.
    static CardNodeMedusaEffect* syncMedusaMarker(CardNodeNormal& card);

    /// The card's face node; null before the look is built.
    static eng::Node* face(const CardNodeNormal& card);
    /// A marker on the face by name; null when there is none.
    static eng::Node* marker(const CardNodeNormal& card, const char* name);
    static eng::Node* marker(const CardNodeNormal& card, int entry);

private:
    static TableCard* record(CardNodeNormal& card);
    static void stoneEffect(CardNodeNormal& card);
};
