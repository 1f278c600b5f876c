/*
 * Plays the volcano through base-class animations: it turns up when free, flyAway starts the
 * shake, and fadeAway, called later, fades the face.
 */
#include "src/cardgame/CardNodeVolcano.h"

CardNodeVolcano* CardNodeVolcano::create()
{
    return eng::makeObject<CardNodeVolcano>();
}

void CardNodeVolcano::buildView()
{
    buildMember(4704, CardImageSet::StandardBack, false);
}

void CardNodeVolcano::turnUpIfFree()
{
    if (model().isFree())
        playAnimation(CardAnimation::TurnUp);
}

void CardNodeVolcano::flyAway()
{
    shakeAway(nullptr, nullptr);
}

void CardNodeVolcano::fadeAway()
{
    fadeFace(true);
}
