/*
 * Counts a tumbler down on its record and lets the look follow later: countDown lowers tu at once,
 * then a child timer node plays the hit and, after it, the new number. buildView has to run first,
 * as it finds the text that showCount writes to.
 */
#include "src/cardgame/CardNodeTumbler.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Lookup.h"
#include "src/core/GameEffects.h"
#include "src/core/StringTable.h"

void CardNodeTumbler::buildView()
{
    buildMember(layoutEntry_, CardImageSet::None, false);
    playFrames(0, 120, true);
    // count_ stays null when the layout lacks this text; showCount then does nothing.
    count_ = eng::ui::child<eng::ui::BitmapText>(eng::ui::child<eng::Node>(face_, getTableString(4685)),
                                                 getTableString(104));
}

void CardNodeTumbler::showCount(int count)
{
    if (count_ != nullptr)
        count_->setString(std::to_string(count));
}

void CardNodeTumbler::updateView()
{
    CardNode::updateView();
    showCount(model().data.tu);
}

void CardNodeTumbler::countDown()
{
    TableCard* c = card();
    if (c == nullptr || c->data.tu < 1)
        return;
    // The record changes at once, so a caller can test tu straight after the call. left keeps this
    // step's number for the delayed steps: from tu 2, two quick calls show 1, then 0.
    const int left = --c->data.tu;
    eng::Node* timing = eng::Node::create();
    addChild(timing);
    timing->runAction(eng::seq(eng::delay(0.25f),
                               eng::callFunc(
                                   [this, left]
                                   {
                                       playSound(left > 0 ? "twostoryOnto_hel_thread_safe" : "twostoryOnto_bee_sock");
                                       playFrames(130, 156, false);
                                       // The effect hangs on the parent, so it stays when the
                                       // tumbler itself is removed.
                                       if (parent() != nullptr)
                                           if (eng::Node* effect =
                                                   playCsbEffect(parent(), effectLayout_, position(), 90, 0.0f))
                                               effect->setLocalZ(100);
                                   }),
                               eng::delay(0.43333f),
                               eng::callFunc(
                                   [this, left]
                                   {
                                       showCount(left);
                                       if (left == 0)
                                           playFrames(160, 198, false);
                                       else
                                           playFrames(0, 120, true);
                                   }),
                               eng::removeSelf()));
}
