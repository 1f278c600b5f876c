#pragma once
// The mallet card (kind 21): turns up when it is free; the card table pairs it with the moles.

#include "src/cardgame/CardNodeKindBase.h"

class CardNodeKind21 : public CardNodeKindBase
{
public:
    static CardNodeKind21* create();
    const char* typeName() const override { return "CardNodeKind21"; }
    int fixedKind() const override { return 21; }

    void buildView() override;
    void updateView() override {}
    void turnUpIfFree() override;
};
