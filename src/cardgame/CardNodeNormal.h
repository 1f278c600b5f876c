#pragma once
// The ordinary playing card: every table card of suit 0..3, every stock card, the two-face card
// and the mirror card. Its face and back images follow the card theme.

#include "src/cardgame/CardNode.h"

#include <string>

namespace eng::ui
{
class Image;
}

class CardNodeNormal : public CardNode
{
public:
    static CardNodeNormal* create();
    const char* typeName() const override { return "CardNodeNormal"; }

    void buildView() override;
    void updateView() override;
    void turnUpIfFree() override;

    /// The back image of a card theme.
    static std::string backImage(int theme);
    /// The rank image (small: the corner image) of a card theme for rank 0..12 and a suit.
    static std::string rankImage(int theme, int rank, int suit, bool small);

private:
    /// Draws the feature markers on the face: each exists while its counter is positive.
    void syncMarkers();

    eng::ui::Image* rank_ = nullptr;
    eng::ui::Image* smallRank_ = nullptr;
    eng::Sprite* suit_ = nullptr;
};
