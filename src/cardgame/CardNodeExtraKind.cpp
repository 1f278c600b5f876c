#include "src/cardgame/CardNodeExtraKind.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Lookup.h"
#include "src/core/StringTable.h"

CardNodeExtraKind* CardNodeExtraKind::create()
{
    return eng::makeObject<CardNodeExtraKind>();
}

void CardNodeExtraKind::buildView()
{
    buildMember(4600, CardImageSet::StandardBack, false);
    shake_ = eng::ui::child<eng::Node>(panel_, getTableString(641));
    blink_ = eng::ui::child<eng::Node>(panel_, getTableString(686));
    if (blink_ != nullptr)
        blink_->setVisible(false);
}

void CardNodeExtraKind::turnUpIfFree()
{
    if (model().isFree())
        playAnimation(CardAnimation::TurnUp);
}

void CardNodeExtraKind::flyAway()
{
    shakeAway(blink_, shake_);
}

void CardNodeExtraKind::fadeAway()
{
    fadeFace(false);
}
