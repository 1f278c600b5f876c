/*
 * Builds the kind 24 card from layout entry 4461, without an image set.
 */
#include "src/cardgame/CardNodeRed.h"

CardNodeRed* CardNodeRed::create()
{
    return eng::makeObject<CardNodeRed>();
}

void CardNodeRed::buildView()
{
    buildMember(4461, CardImageSet::None, false);
}
