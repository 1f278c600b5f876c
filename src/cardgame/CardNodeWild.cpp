/*
 * Builds the wild card's node from layout entry 4594 with the wild images.
 */
#include "src/cardgame/CardNodeWild.h"

CardNodeWild* CardNodeWild::create()
{
    return eng::makeObject<CardNodeWild>();
}

void CardNodeWild::buildView()
{
    buildMember(4594, CardImageSet::Wild, true);
}
