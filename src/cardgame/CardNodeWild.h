#pragma once
// The wild card (kind 5): matches any card; its face and back show the theme's wild image.

#include "src/cardgame/CardNodeKindBase.h"

class CardNodeWild : public CardNodeKindBase
{
public:
    static CardNodeWild* create();
    const char* typeName() const override { return "CardNodeWild"; }
    int fixedKind() const override { return 5; }

    void buildView() override;
    /// A wild card carries no counter overlays.
    void updateView() override {}
    void turnUpIfFree() override {}
};
