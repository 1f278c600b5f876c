/*
 * Runs the card in two phases split by one flag. Until flyAway is called, building, refreshing and
 * turning up all lead to the same idle loop. From then on the flag keeps that loop away, and a
 * chain of timed actions moves the card, plays its last frames and removes it.
 */
#include "src/cardgame/CardNodeKind10.h"

#include "engine/actions/Actions.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"
#include "src/core/GameEffects.h"
#include "src/core/StringTable.h"

namespace
{
constexpr int kIdleFrom = 430, kIdleTo = 550;
} // namespace

CardNodeKind10* CardNodeKind10::create()
{
    return eng::makeObject<CardNodeKind10>();
}

void CardNodeKind10::buildView()
{
    buildMember(5771, CardImageSet::StandardBack, false);
    loopIdle();
}

void CardNodeKind10::loopIdle()
{
    // Refreshes come after every move; a loop already running goes on rather than restarting,
    // and the fly-off frames are never cut short.
    if (flying_ || timeline_ == nullptr)
        return;
    // Only this exact loop is left alone; a stopped timeline or one playing other frames is
    // switched to the idle loop.
    if (timeline_->isPlaying() && timeline_->isLooping() && timeline_->startFrame() == kIdleFrom &&
        timeline_->endFrame() == kIdleTo)
        return;
    playFrames(kIdleFrom, kIdleTo, true);
}

void CardNodeKind10::updateView()
{
    CardNode::updateView();
    if (model().data.t == 10)
        loopIdle();
}

// Does not ask whether the card is free, since this card has no turning animation here and only
// idles.
void CardNodeKind10::turnUpIfFree()
{
    loopIdle();
}

void CardNodeKind10::flyAway()
{
    if (flying_)
        return;
    // Set before anything moves, so a refresh during the flight cannot bring the idle loop back.
    flying_ = true;
    setTouchOn(false);
    playSound("twostoryOnto_des_wrapper");
    setLocalZ(60);
    runAction(eng::seq(eng::spawn(eng::scaleTo(0.5f, 1.3f), eng::moveTo(0.5f, {0.0f, 0.0f}), eng::rotateTo(0.5f, 0.0f)),
                       eng::callFunc([this] { flyOff(); }), eng::delay(2.1833f), eng::removeSelf()));
}

// Called when the card has reached the centre. The card removes itself 2.1833 s later and takes
// its children along, so the effect goes with it although its own sequence would last 2.6667 s.
void CardNodeKind10::flyOff()
{
    playFrames(270, 425, false);
    eng::ui::LayoutRoot* effect = eng::ui::LayoutLoader::load(getTableString(5777));
    addChild(effect);
    eng::ui::Timeline* timeline = effect->runTimeline();
    effect->setVisible(false);
    effect->setScale(0.5f);
    // The timeline runs among the effect's own actions, which live as long as the effect.
    effect->runAction(eng::seq(eng::delay(0.5f), eng::show(),
                               eng::callFunc(
                                   [this, timeline]
                                   {
                                       // The second layout is not kept in a variable; as a child
                                       // it leaves with the card.
                                       addChild(eng::ui::LayoutLoader::load(getTableString(5779)));
                                       timeline->play(0, 130, false);
                                   }),
                               eng::delay(2.1667f), eng::removeSelf()));
}
