/*
 * Builds its look with the layout's own pictures and leaves refreshing to CardNode.
 */
#include "src/cardgame/CardNodeKind25.h"

CardNodeKind25* CardNodeKind25::create()
{
    return eng::makeObject<CardNodeKind25>();
}

void CardNodeKind25::buildView()
{
    buildMember(5423, CardImageSet::None, false);
}
