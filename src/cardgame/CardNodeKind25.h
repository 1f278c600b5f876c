#pragma once
// The card node of the black joker (kind 25): matches the black cards and other black jokers.

#include "src/cardgame/CardNodeKindBase.h"

class CardNodeKind25 : public CardNodeKindBase
{
public:
    static CardNodeKind25* create();
    const char* typeName() const override { return "CardNodeKind25"; }
    int fixedKind() const override { return 25; }

    void buildView() override;
    void turnUpIfFree() override {}
};
