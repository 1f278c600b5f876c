#pragma once
// The mole card (kind 22): a card back by card theme with the mole's skeleton idling on it. A
// mallet card hits it; the card table then sends it off the table.

#include "src/cardgame/CardNodeKindBase.h"

namespace eng
{
class Skeleton;
}

class CardNodeMole : public CardNodeKindBase
{
public:
    static CardNodeMole* create();
    const char* typeName() const override { return "CardNodeMole"; }
    int fixedKind() const override { return 22; }

    void buildView() override;
    void updateView() override {}
    /// Plays the turn-up frames 0..20 once while nothing covers the card.
    void turnUpIfFree() override;

    /// The hit look: the skeleton plays "mole_2".
    void playHit();
    eng::Skeleton* mole() const { return mole_; }

private:
    eng::Skeleton* mole_ = nullptr;
};
