/*
 * Builds a chest from a layout, lays a grey copy over its picture and switches between three looks
 * by driving that copy, the timeline and the button. init has to come first, because the show
 * methods work on the nodes it finds. setItem supplies the chain and level that a tap later
 * claims. A tap runs through onButton to LayerMergeCollection::claimChest, and the look changes to
 * opened only if that returns true.
 */
#include "src/merge/NodeMergeCollectionChest.h"

#include "src/core/EffectGrey.h"
#include "src/core/EffectSprite.h"
#include "src/core/GameEffects.h"
#include "src/core/PopupLayout.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/MergeUi.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"

using merge_ui::at;

NodeMergeCollectionChest* NodeMergeCollectionChest::create()
{
    return eng::makeObject<NodeMergeCollectionChest>();
}

bool NodeMergeCollectionChest::init()
{
    if (!Node::init())
        return false;
    eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(getTableString(6403));
    addChild(layout);
    timeline_ = layout->runTimeline();
    button_ = at<eng::ui::Button>(layout, 10);
    farm_popup::wire(button_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    // The copy takes over the picture's frame, position and scale at z 1, so toggling its
    // visibility alone makes the chest grey or coloured.
    if (eng::Node* picture = at<eng::Node>(layout, 710))
    {
        const auto* sprite = dynamic_cast<eng::Sprite*>(picture);
        EffectSprite* grey = EffectSprite::create();
        if (sprite != nullptr && !sprite->frameName().empty())
            grey->setFrame(sprite->frameName());
        grey->setDefaultEffect(EffectGrey::create());
        grey->setPosition(picture->position());
        grey->setScale(picture->scaleX(), picture->scaleY());
        layout->addChild(grey, 1);
        grey_ = grey;
    }
    return true;
}

void NodeMergeCollectionChest::setItem(int type, int level)
{
    type_ = type;
    // The level lives in the node's tag, which onButton reads back for the claim, so the tag must
    // not be reused.
    setTag(level);
}

void NodeMergeCollectionChest::showReady()
{
    if (grey_ != nullptr)
        grey_->setVisible(false);
    if (timeline_)
        timeline_->play(10, 60, true);
    if (button_ != nullptr)
        button_->setEnabled(true);
}

void NodeMergeCollectionChest::showOpened()
{
    if (grey_ != nullptr)
        grey_->setVisible(false);
    if (timeline_)
        timeline_->gotoFrameAndPause(1);
    if (button_ != nullptr)
        button_->setEnabled(false);
}

void NodeMergeCollectionChest::showLocked()
{
    if (grey_ != nullptr)
        grey_->setVisible(true);
    if (timeline_)
        timeline_->gotoFrameAndPause(1);
    if (button_ != nullptr)
        button_->setEnabled(false);
}

void NodeMergeCollectionChest::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    eng::Node* entry = nullptr;
    // Climbs to the nearest LayerMergeEntry ancestor; without one the claim still goes ahead with
    // a null entry.
    for (eng::Node* n = parent(); n != nullptr && entry == nullptr; n = n->parent())
        if (dynamic_cast<LayerMergeEntry*>(n) != nullptr)
            entry = n;
    if (LayerMergeCollection::claimChest(type_, tag(), entry))
        showOpened();
}
