#pragma once
// The volcano (kind 8): an obstacle that turns up when free and, when tapped, shakes at the
// table's centre until the card table fades it away.

#include "src/cardgame/CardNodeKindBase.h"

class CardNodeVolcano : public CardNodeKindBase
{
public:
    static CardNodeVolcano* create();
    const char* typeName() const override { return "CardNodeVolcano"; }
    int fixedKind() const override { return 8; }

    void buildView() override;
    void updateView() override {}
    void turnUpIfFree() override;

    /// Flies to the table's centre and shakes there until fadeAway.
    void flyAway();
    /// The face fades out in 0.5 s; the volcano card leaves the table with it.
    void fadeAway();
};
