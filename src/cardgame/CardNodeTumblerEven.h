#pragma once
// The card node of the even tumbler: takes played cards of suits 0 and 1.

#include "src/cardgame/CardNodeTumbler.h"

class CardNodeTumblerEven : public CardNodeTumbler
{
public:
    static CardNodeTumblerEven* create();
    const char* typeName() const override { return "CardNodeTumblerEven"; }
    int fixedKind() const override { return 90002; }

    CardNodeTumblerEven() : CardNodeTumbler(4687, "twostoryOnto_refr_worried.csb") {}
};
