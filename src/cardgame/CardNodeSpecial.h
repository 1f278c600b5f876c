#pragma once
// The flower-clearing card (kind 23): a card back by card theme. Tapped, the card table clears
// the flowers of every free flower card and the card plays its removal look and goes.

#include "src/cardgame/CardNodeKindBase.h"

class CardNodeSpecial : public CardNodeKindBase
{
public:
    /// Seconds from playRemove until the card has removed itself: the 0.5 s move, then 2.1833 s.
    static constexpr float kRemoveSeconds = 0.5f + 2.1833334f;

    static CardNodeSpecial* create();
    const char* typeName() const override { return "CardNodeSpecial"; }
    int fixedKind() const override { return 23; }

    void buildView() override;
    void updateView() override {}
    /// Plays the turn-up frames 0..20 once while nothing covers the card.
    void turnUpIfFree() override;

    /// The removal look: to the centre, upright and grown, the text fades, the effect layout
    /// plays, and the card removes itself. A second call does nothing.
    void playRemove();

private:
    bool removing_ = false;
};
