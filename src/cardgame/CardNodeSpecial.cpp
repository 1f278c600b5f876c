/*
 * Shows the kind 23 card and its exit: playRemove moves it to the centre, then fades the face and
 * lays the effect layout over it, and the card removes itself last.
 */
#include "src/cardgame/CardNodeSpecial.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Timeline.h"
#include "src/core/GameEffects.h"
#include "src/core/StringTable.h"

namespace
{
constexpr int kLayoutEntry = 1392;
constexpr int kRemoveEffectEntry = 1398;
} // namespace

CardNodeSpecial* CardNodeSpecial::create()
{
    return eng::makeObject<CardNodeSpecial>();
}

void CardNodeSpecial::buildView()
{
    buildMember(kLayoutEntry, CardImageSet::StandardBack, false, 0);
}

void CardNodeSpecial::turnUpIfFree()
{
    if (!model().isFree())
        return;
    playFrames(0, 20, false);
}

void CardNodeSpecial::playRemove()
{
    if (removing_)
        return;
    // Set before the actions start and not reset, so a repeated call cannot queue a second exit on
    // the same node.
    removing_ = true;
    setTouchOn(false);
    playSound("twostoryOnto_you_man");
    runAction(eng::seq(
        eng::spawn(eng::scaleTo(0.5f, 1.3f), eng::moveTo(0.5f, {0.0f, 0.0f}), eng::rotateTo(0.5f, 0.0f)),
        eng::callFunc(
            [this]
            {
                if (face_ != nullptr)
                    face_->runAction(eng::fadeOut(0.35f));
                if (eng::ui::LayoutRoot* effect = eng::ui::LayoutLoader::load(getTableString(kRemoveEffectEntry)))
                {
                    addChild(effect, 1, getTableString(kRemoveEffectEntry));
                    effect->runTimeline()->play(0, 130, false);
                    // 130 / 60 gives the 2.1667 s; the card itself waits 2.1833 s, a little
                    // longer, so this child ends first.
                    effect->runAction(eng::seq(eng::delay(2.1666667f), eng::callFunc([] {}), eng::removeSelf()));
                }
            }),
        eng::delay(2.1833334f), eng::removeSelf()));
}
