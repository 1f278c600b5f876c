/*
 * Drives a generator's cool-down ring from setItem until the generator recharges. The tick calls
 * updateView, which either redraws the ring or, once, ends the badge's work by dropping its item,
 * stopping the tick and calling recharge.
 */
#include "src/merge/ItemMergeBuildV2Count.h"

#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/RingProgress.h"
#include "engine/ui/Timeline.h"

ItemMergeBuildV2Count* ItemMergeBuildV2Count::create()
{
    return eng::makeObject<ItemMergeBuildV2Count>();
}

bool ItemMergeBuildV2Count::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    root_ = eng::ui::LayoutLoader::load(getTableString(6753));
    addChild(root_);
    if (eng::ui::Timeline* timeline = root_->runTimeline())
        timeline->play(0, 300, true);
    eng::Node* holder = child<eng::Node>(root_, getTableString(6755));
    ring_ = eng::ui::RingProgress::createInPlaceOf(child<eng::Sprite>(holder, getTableString(6676)), 70.0f);
    if (ring_ != nullptr)
        ring_->setMidpoint({0.5f, 0.5f});
    return true;
}

// The tick is scheduled before the first updateView because that call may already find the time
// reached and unschedule it; in the other order the tick would stay on.
void ItemMergeBuildV2Count::setItem(NodeMergeItem* item)
{
    item_ = item;
    schedule([this](float) { updateView(); }, 1.0f, "cool_down_tick");
    updateView();
}

void ItemMergeBuildV2Count::updateView()
{
    if (item_ == nullptr)
        return;
    const MergeBirthData* record = item_->birthData();
    const int now = getGameTime();
    if (record != nullptr && record->coolDown > 0 && now < item_->coolDownEnd())
    {
        setVisible(true);
        // The test above keeps coolDown above 0 for this division. With 50 left of 200, left is
        // 0.25 and the ring shows 75.
        const float left = float(item_->coolDownEnd() - now) / float(record->coolDown);
        if (ring_ != nullptr)
            ring_->setPercent(100.0f - left * 100.0f);
        return;
    }
    // Time reached: the generator recharges, which takes this badge off it.
    eng::Ptr<ItemMergeBuildV2Count> keep(this);
    setVisible(false);
    NodeMergeItem* item = item_;
    // Cleared before recharge, so an updateView reached from there returns at its first check and
    // cannot recharge twice.
    item_ = nullptr;
    unschedule("cool_down_tick");
    item->recharge();
}
