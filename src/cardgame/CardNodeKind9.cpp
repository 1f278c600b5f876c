/*
 * Finds the parts that shake and blink, and hands them to the shared leaving steps of
 * CardNodeKindBase.
 */
#include "src/cardgame/CardNodeKind9.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Lookup.h"
#include "src/core/StringTable.h"

CardNodeKind9* CardNodeKind9::create()
{
    return eng::makeObject<CardNodeKind9>();
}

void CardNodeKind9::buildView()
{
    // The entry comes from the constructor, which lets the derived card reuse this method.
    buildMember(memberLayout_, CardImageSet::StandardBack, false);
    shake_ = eng::ui::child<eng::Node>(panel_, getTableString(641));
    blink_ = eng::ui::child<eng::Node>(panel_, getTableString(686));
    // Hidden until the card has reached the centre, where startShaking shows it.
    if (blink_ != nullptr)
        blink_->setVisible(false);
}

void CardNodeKind9::turnUpIfFree()
{
    if (model().isFree())
        playAnimation(CardAnimation::TurnUp);
}

void CardNodeKind9::flyAway()
{
    shakeAway(blink_, shake_);
}

void CardNodeKind9::fadeAway()
{
    fadeFace(false);
}
