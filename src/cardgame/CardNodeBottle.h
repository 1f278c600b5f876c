#pragma once
// The bottle (kind 29): fills with three played cards of the suit it asks for, asking for a new
// suit after each; full, it removes itself.

#include "src/cardgame/CardNodeKindBase.h"

class CardNodeBottle : public CardNodeKindBase
{
public:
    /// Seconds from the third fill until the bottle has removed itself.
    static constexpr float kEmptySeconds = 2.31667f;
    /// Seconds from a first or second fill until the new suit shows.
    static constexpr float kRefillSeconds = 0.36667f;

    static CardNodeBottle* create();
    const char* typeName() const override { return "CardNodeBottle"; }
    int fixedKind() const override { return 29; }

    void buildView() override;
    void updateView() override;
    void turnUpIfFree() override {}

    /// One card of requiredSuit reached the bottle. True on the fill that makes it full (the
    /// card table then runs its remove-three effect); false before and after.
    bool fill();

    int fillCount() const { return fill_; }
    /// The suit the bottle asks for, 0..2.
    int requiredSuit() const { return requiredSuit_; }
    eng::Sprite* suitSprite() const { return suit_; }

private:
    void drawSuit();

    int fill_ = 0;
    int requiredSuit_ = 0;
    eng::Sprite* suit_ = nullptr;
};
