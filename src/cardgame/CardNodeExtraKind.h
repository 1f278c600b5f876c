#pragma once
// The card node of the extra sweep card (kind 9 with face 1): the sweep card on its own member layout.

#include "src/cardgame/CardNodeKind9.h"

class CardNodeExtraKind : public CardNodeKind9
{
public:
    CardNodeExtraKind() : CardNodeKind9(kMemberLayout) {}
    static CardNodeExtraKind* create();
    const char* typeName() const override { return "CardNodeExtraKind"; }

private:
    static constexpr int kMemberLayout = 4600;
};
