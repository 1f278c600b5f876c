/*
 * Animates one board tile and reports its taps. setNodes binds the tile to a slot of the layout
 * and starts the timeline there; the other methods play frame ranges of that timeline and keep
 * faceUp_ in step. The tile decides nothing about pairs: taps go to the board. The slot, not this
 * node, is what moves and gets removed at the end.
 */
#include "src/minigames/NodeMagicPairTile.h"

#include "src/core/GameEffects.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerMagicPairBoard.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"

namespace
{
// Frame ranges of the tile timeline.
constexpr int kRestFrame = 1;
// Appearing ends on the frame where turning face up begins, so the one runs into the other without
// a jump.
constexpr int kAppearTo = 20;
constexpr int kFaceUpFrom = 20, kFaceUpTo = 40;
constexpr int kFaceDownFrom = 45, kFaceDownTo = 65;
constexpr int kMatchedFrom = 150, kMatchedTo = 168;
constexpr float kJumpX = 200, kJumpY = -200, kJumpHeight = 500;
constexpr uint8_t kFlightOpacity = 128;
} // namespace

NodeMagicPairTile* NodeMagicPairTile::create()
{
    return eng::makeObject<NodeMagicPairTile>();
}

std::string NodeMagicPairTile::pictureOf(int kind)
{
    // Picture files count from 1: kind 0 is item1.png and kind 14 is item15.png.
    return "suspend/outer/item" + std::to_string(kind + 1) + ".png";
}

void NodeMagicPairTile::setNodes(eng::Node* slot, LayerMagicPairBoard* board)
{
    slot_ = slot;
    board_ = board;
    if (!slot)
        return;
    button_ = eng::ui::child<eng::ui::Button>(slot, "TileButton");
    picture_ = eng::ui::child<eng::Sprite>(button_, "Picture");
    // The callback holds a plain this, so the tile has to live as long as its button can be
    // touched.
    if (button_)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    timeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(LayerMagicPairBoard::kTileTimelineEntry));
    // The timeline advances as an action of the slot, so it has to be running there before play
    // can show frames.
    slot->runAction(timeline_.get());
    timeline_->play(kRestFrame, kRestFrame, false);
}

void NodeMagicPairTile::updateView()
{
    // setKind only stores the kind, so call this after it to change the picture. A negative kind
    // is skipped too.
    if (picture_ && kind_ >= 0 && kind_ < kKinds)
        picture_->setFrame(pictureOf(kind_));
}

void NodeMagicPairTile::appear()
{
    faceUp_ = 0;
    if (timeline_)
        timeline_->play(kRestFrame, kAppearTo, false);
}

void NodeMagicPairTile::turnFaceUp()
{
    // The flag changes at once, before the frames have played, so isFaceUp tells the tile's state
    // and not what is on screen.
    faceUp_ = 1;
    if (timeline_)
        timeline_->play(kFaceUpFrom, kFaceUpTo, false);
}

void NodeMagicPairTile::turnFaceDown()
{
    faceUp_ = 0;
    if (timeline_)
        timeline_->play(kFaceDownFrom, kFaceDownTo, false);
}

void NodeMagicPairTile::flyAway(int dir)
{
    faceUp_ = 0;
    if (timeline_)
        timeline_->play(kMatchedFrom, kMatchedTo, false);
    if (!slot_)
        return;
    // Only a negative dir goes left; 0 counts as right.
    const float side = dir < 0 ? -1.0f : 1.0f;
    // The x is relative to the slot and the y is absolute. A slot at x = 300 with dir -1 lands at
    // (100, -200), whatever its height.
    const eng::Vec2 to{slot_->positionX() + kJumpX * side, kJumpY};
    // The sound and the flight wait 0.3 s for the matched frames. Jump, turn and fade then share
    // the same 0.5 s, and the removal comes last, 0.8 s after the call.
    slot_->runAction(
        eng::seq(eng::delay(kMatchedSeconds), eng::callFunc([] { playSound("twostoryOnto_ind_dustbin"); }),
                 eng::spawn(eng::jumpTo(kFlightSeconds, to, kJumpHeight, 1),
                            eng::rotateBy(kFlightSeconds, 360.0f * side), eng::fadeTo(kFlightSeconds, kFlightOpacity)),
                 eng::removeSelf()));
}

void NodeMagicPairTile::onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // A busy board shows no press look; a press it already shows is always released.
    const bool busy = !board_ || board_->isBusy();
    if (busy && event == eng::ui::TouchEvent::Began)
        return;
    pressFeedback(widget, event);
    // Busy is read anew for each event: if the board becomes busy between press and release, the
    // button is released but the tap is dropped.
    if (!busy && event == eng::ui::TouchEvent::Ended)
        board_->onTileTapped(this);
}
