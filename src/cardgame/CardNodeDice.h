#pragma once
// The dice card (kind 7): draws a number 1..6 when it takes its record and adds that many stock
// cards when it is uncovered; the dice and the number show it.

#include "src/cardgame/CardNodeKindBase.h"

class CardNodeDice : public CardNodeKindBase
{
public:
    static CardNodeDice* create();
    const char* typeName() const override { return "CardNodeDice"; }
    int fixedKind() const override { return 7; }
    /// Writes the kind and draws the dice: dice and num both become n mod 6 + 1.
    void takeRecord(CardData& record) override;

    void buildView() override;
    void updateView() override;
    void turnUpIfFree() override {}

    int dice() const { return dice_; }
    eng::Sprite* diceSprite() const { return diceSprite_; }
    eng::Sprite* numberSprite() const { return number_; }
    eng::Node* numberPlate() const { return plate_; }

private:
    int dice_ = 0;
    eng::Sprite* diceSprite_ = nullptr;
    eng::Sprite* number_ = nullptr;
    eng::Node* plate_ = nullptr;
};
