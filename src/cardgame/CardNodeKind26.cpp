/*
 * Keeps the count in the model and shows it as text on the face. countDown lowers the model's
 * count at once, while the text and the blast frames follow after a delay. A separate looping
 * layout runs on top until the count reaches 0.
 */
#include "src/cardgame/CardNodeKind26.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Timeline.h"
#include "src/core/GameEffects.h"
#include "src/core/StringTable.h"

CardNodeKind26* CardNodeKind26::create()
{
    return eng::makeObject<CardNodeKind26>();
}

void CardNodeKind26::buildView()
{
    buildMember(4672, CardImageSet::None, false);
    count_ = eng::ui::child<eng::ui::BitmapText>(face_, getTableString(104));
    eng::ui::LayoutRoot* top = eng::ui::LayoutLoader::load(getTableString(4678));
    // Added by name, because countDown removes it by that name.
    addChild(top, 0, "top");
    top->runTimeline()->play(0, 1160, true);
}

void CardNodeKind26::showCount()
{
    if (count_ != nullptr)
        count_->setString(std::to_string(model().data.sn));
}

void CardNodeKind26::updateView()
{
    // Cleared in the model before the base refresh, so that refresh already finds 0.
    if (TableCard* c = card())
        c->data.s = 0;
    CardNode::updateView();
    if (model().data.t == 26)
        showCount();
}

void CardNodeKind26::countDown()
{
    TableCard* c = card();
    if (c == nullptr || c->data.sn <= 0)
        return;
    // The result is kept for the delayed part, so each move judges by its own count. From 2, the
    // first move leaves 1 and changes only the text later; the second leaves 0 and also starts
    // frames 55 to 255.
    const int left = --c->data.sn;
    playSound(left == 0 ? "twostoryOnto_typ_loose" : "twostoryOnto_dif_battery");
    playFrames(0, 50, false);
    runAfterDelay(
        this,
        [this, left]
        {
            showCount();
            if (left != 0)
                return;
            removeChildByName("top");
            playFrames(55, 255, false);
        },
        kCountSeconds);
}
