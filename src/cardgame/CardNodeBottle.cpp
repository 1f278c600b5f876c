/*
 * Keeps its own fill count and asked-for suit in the node rather than in the card's record. Each
 * call of fill moves the count one step from 0 to 3 and plays that step's stretch of the panel
 * timeline. The first two steps draw another suit after a delay, and the third starts the removal
 * of the node.
 */
#include "src/cardgame/CardNodeBottle.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Lookup.h"
#include "src/core/GameEffects.h"
#include "src/core/StringTable.h"

CardNodeBottle* CardNodeBottle::create()
{
    return eng::makeObject<CardNodeBottle>();
}

void CardNodeBottle::buildView()
{
    buildMember(4694, CardImageSet::None, false, 10);
    eng::Node* holder =
        eng::ui::child<eng::Node>(eng::ui::child<eng::Node>(panel_, getTableString(4699)), getTableString(4700));
    if (eng::Node* inner = eng::ui::child<eng::Node>(holder, getTableString(4701)))
        playNodeTimeline(inner, getTableString(4701), 0, 120, true);
    suit_ = eng::ui::child<eng::Sprite>(eng::ui::child<eng::Node>(panel_, getTableString(641)), getTableString(4496));
    fill_ = 0;
    // The first suit is only chosen here; its picture appears with the next updateView.
    requiredSuit_ = eng::random::range(0, 2);
}

// The draw does not exclude the present suit, so the same one can come up again.
void CardNodeBottle::drawSuit()
{
    requiredSuit_ = eng::random::range(0, 2);
    updateView();
}

void CardNodeBottle::updateView()
{
    CardNode::updateView();
    if (suit_ != nullptr)
        suit_->setFrame(typeSpriteName(requiredSuit_));
}

bool CardNodeBottle::fill()
{
    switch (fill_)
    {
    case 0:
    case 1:
    {
        // The step is remembered before the count moves on, because the delayed part needs it
        // later. The first fill plays frames 10 to 32, then 32 to 169; the second plays 170 to
        // 192, then 193 to 409.
        const bool first = fill_ == 0;
        ++fill_;
        playFrames(first ? 10 : 170, first ? 32 : 192, false);
        runAfterDelay(
            this,
            [this, first]
            {
                playFrames(first ? 32 : 193, first ? 169 : 409, false);
                drawSuit();
            },
            kRefillSeconds);
        return false;
    }
    case 2:
        fill_ = 3;
        playFrames(410, 549, false);
        runAction(eng::seq(eng::delay(kEmptySeconds), eng::removeSelf()));
        return true;
    // A full bottle answers false, so true is returned once even if more cards arrive before the
    // node has gone.
    default:
        return false;
    }
}
