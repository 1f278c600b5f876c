#pragma once
// The fly-off card (kind 10; kinds 11 and 32 to 34 are built as it and read 10 afterwards):
// loops its idle frames and, once the card table uncovers or taps it, flies off and removes
// itself.

#include "src/cardgame/CardNodeKindBase.h"

class CardNodeKind10 : public CardNodeKindBase
{
public:
    /// Seconds from flyAway until the card has removed itself: 0.5 s to the centre, then 2.1833 s.
    static constexpr float kFlySeconds = 0.5f + 2.1833f;

    static CardNodeKind10* create();
    const char* typeName() const override { return "CardNodeKind10"; }
    int fixedKind() const override { return 10; }

    void buildView() override;
    void updateView() override;
    void turnUpIfFree() override;

    /// Flies to the table's centre, plays its fly-off with the effect layouts and removes itself
    /// 2.1833 s later. A second call (uncovered, then tapped) does nothing.
    void flyAway();

private:
    void loopIdle();
    void flyOff();

    bool flying_ = false;
};
