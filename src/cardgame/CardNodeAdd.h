#pragma once
// The add-cards card (kind 6): shows how many stock cards it adds when it is uncovered.

#include "src/cardgame/CardNodeKindBase.h"

class CardNodeAdd : public CardNodeKindBase
{
public:
    static CardNodeAdd* create();
    const char* typeName() const override { return "CardNodeAdd"; }
    int fixedKind() const override { return 6; }

    void buildView() override;
    void updateView() override;
    void turnUpIfFree() override {}

    eng::Sprite* numberSprite() const { return number_; }
    eng::Node* numberPlate() const { return plate_; }

private:
    eng::Sprite* number_ = nullptr;
    eng::Node* plate_ = nullptr;
};
