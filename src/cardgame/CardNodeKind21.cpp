/*
 * Builds on the standard back and turns up when the model reports the card free; refreshes do
 * nothing.
 */
#include "src/cardgame/CardNodeKind21.h"

CardNodeKind21* CardNodeKind21::create()
{
    return eng::makeObject<CardNodeKind21>();
}

void CardNodeKind21::buildView()
{
    buildMember(4589, CardImageSet::StandardBack, false);
}

void CardNodeKind21::turnUpIfFree()
{
    if (model().isFree())
        playAnimation(CardAnimation::TurnUp);
}
