/*
 * Shows either a countdown or a stone on one marker node by switching between two panels of a
 * single layout. init loads that layout and looks up the parts once; updateView and playFrames
 * then work on the stored pointers.
 */
#include "src/cardgame/CardNodeMedusaEffect.h"

#include "engine/ui/BitmapText.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Timeline.h"
#include "src/core/StringTable.h"

CardNodeMedusaEffect* CardNodeMedusaEffect::create()
{
    return eng::makeObject<CardNodeMedusaEffect>();
}

bool CardNodeMedusaEffect::init()
{
    if (!eng::Node::init())
        return false;
    root_ = eng::ui::LayoutLoader::load(getTableString(4482));
    addChild(root_);
    timeline_ = root_->runTimeline();
    // The marker loops frames 0..244 from the start; the turn to stone uses the frames after them,
    // from 245.
    timeline_->play(0, 244, true);
    countPanel_ = eng::ui::child<eng::Node>(root_, getTableString(170));
    countText_ = eng::ui::child<eng::ui::BitmapText>(countPanel_, getTableString(104));
    stonePanel_ = eng::ui::child<eng::Node>(root_, getTableString(4485));
    firstLayer_ = eng::ui::child<eng::Node>(stonePanel_, getTableString(4486));
    secondLayer_ = eng::ui::child<eng::Node>(stonePanel_, getTableString(4487));
    return true;
}

void CardNodeMedusaEffect::updateView(int count, int stoneLayers)
{
    const bool counting = count >= 1;
    if (countPanel_ != nullptr)
        countPanel_->setVisible(counting);
    if (counting && countText_ != nullptr)
        countText_->setString(std::to_string(count));
    if (stonePanel_ != nullptr)
        stonePanel_->setVisible(!counting);
    if (counting)
        return;
    // The layers need exact matches: 2 shows just the second layer, 1 just the first, and 0 hides
    // both.
    if (secondLayer_ != nullptr)
        secondLayer_->setVisible(stoneLayers == 2);
    if (firstLayer_ != nullptr)
        firstLayer_->setVisible(stoneLayers == 1);
}

void CardNodeMedusaEffect::playFrames(int from, int to)
{
    if (timeline_ != nullptr)
        timeline_->play(from, to, false);
}
