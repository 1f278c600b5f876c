#pragma once
// The card node of the odd tumbler: takes played cards of suits 2 and 3.

#include "src/cardgame/CardNodeTumbler.h"

class CardNodeTumblerOdd : public CardNodeTumbler
{
public:
    static CardNodeTumblerOdd* create();
    const char* typeName() const override { return "CardNodeTumblerOdd"; }
    int fixedKind() const override { return 90001; }

    CardNodeTumblerOdd() : CardNodeTumbler(4680, "twostoryOnto_refr_mobile.csb") {}
};
