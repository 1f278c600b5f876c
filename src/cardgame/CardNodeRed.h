#pragma once
// The card node of the red joker (kind 24): matches the red cards and other red jokers.

#include "src/cardgame/CardNodeKindBase.h"

class CardNodeRed : public CardNodeKindBase
{
public:
    static CardNodeRed* create();
    const char* typeName() const override { return "CardNodeRed"; }
    int fixedKind() const override { return 24; }

    void buildView() override;
    void turnUpIfFree() override {}
};
