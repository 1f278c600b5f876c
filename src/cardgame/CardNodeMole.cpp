/*
 * Shows an animated skeleton on a card: buildView makes it and starts the looping "mole_1", and
 * playHit replaces that with "mole_2".
 */
#include "src/cardgame/CardNodeMole.h"

#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Timeline.h"

namespace
{
constexpr int kLayoutEntry = 2705;
}

CardNodeMole* CardNodeMole::create()
{
    return eng::makeObject<CardNodeMole>();
}

void CardNodeMole::buildView()
{
    buildMember(kLayoutEntry, CardImageSet::StandardBack, false, 0);
    mole_ = eng::Skeleton::create("ear_rule/ear_exactly/mole.skel", "ear_rule/ear_exactly/mole.atlas", 1.0f);
    if (mole_ == nullptr)
        return;
    mole_->setAnimation(0, "mole_1", true);
    mole_->setPosition(25.0f, 115.0f);
    // The mole stands on the card's text node; without one it stands on the card itself.
    eng::Node* holder = face_ != nullptr ? static_cast<eng::Node*>(face_) : this;
    holder->addChild(mole_, 0, "mole");
}

void CardNodeMole::turnUpIfFree()
{
    // A covered card stays as it is; the frames run on the card's timeline, not on the skeleton.
    if (!model().isFree())
        return;
    playFrames(0, 20, false);
}

void CardNodeMole::playHit()
{
    // mole_ is null before buildView and when the skeleton could not be made. "mole_2" runs once,
    // with nothing queued after it.
    if (mole_ != nullptr)
        mole_->setAnimation(0, "mole_2", false);
}
