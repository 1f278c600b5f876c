#pragma once
// The card node of the sweep card (kind 9 with any face but 1): turns up when free and, when tapped, shakes and blinks
// at the table's centre until the card table fades its face away. The extra sweep card derives from it.

#include "src/cardgame/CardNodeKindBase.h"

class CardNodeKind9 : public CardNodeKindBase
{
public:
    CardNodeKind9() : CardNodeKind9(kMemberLayout) {}
    static CardNodeKind9* create();
    const char* typeName() const override { return "CardNodeKind9"; }
    int fixedKind() const override { return 9; }

    void buildView() override;
    void updateView() override {}
    void turnUpIfFree() override;

    /// Flies to the table's centre, then blinks, shakes and jitters until fadeAway.
    void flyAway();
    /// The face fades out in 0.5 s and goes; the card node stays for the card table to remove.
    void fadeAway();

    eng::Node* blinkPart() const { return blink_; }
    eng::Node* shakePart() const { return shake_; }

protected:
    /// memberLayout: the string-table entry of the card's member layout.
    explicit CardNodeKind9(int memberLayout) : memberLayout_(memberLayout) {}

private:
    static constexpr int kMemberLayout = 4466;

    int memberLayout_;
    eng::Node* blink_ = nullptr;
    eng::Node* shake_ = nullptr;
};
