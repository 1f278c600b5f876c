/*
 * Runs a chest popup as a timed sequence: the box animates, the rewards appear in their cells,
 * they fly to their targets, and the popup removes itself. initClaim schedules all of it on the
 * box node, and no touch is involved. addEntry grants each reward at once and records it in
 * entries_, which reveal and flight later read by index. The index also selects the cell, so the
 * order of the addEntry calls decides where a reward is shown.
 */
#include "src/core/LayerChestClaim.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
constexpr int kPanel = 41;
constexpr int kBox = 352;
constexpr int kBurstParent = 951;
constexpr int kCellPrefix = 382;
constexpr int kBurst = 954;
} // namespace

bool LayerChestClaim::initClaim(const Config& config)
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    // Kept for later calls: addEntry reads the reward limit from it and cell the first cell
    // number.
    config_ = config;
    playSound("twostoryOnto_pla_unknown");
    root_ = openCentredLayout(this, getTableString(config.layout), timeline_, 0, 30);

    box_ = child<eng::Node>(child<eng::Node>(root_, getTableString(kPanel)), getTableString(kBox));
    eng::Node* boxAnimation = child<eng::Node>(box_, getTableString(config.boxAnimation));
    burstParent_ = child<eng::Node>(box_, getTableString(kBurstParent));
    boxTimeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(config.boxTimeline));
    if (boxAnimation)
    {
        boxAnimation->runAction(boxTimeline_.get());
        boxTimeline_->play(0, 105, false);
    }

    // The sounds run on a node of their own, which removes itself after the last one. With three
    // sounds they play at about 0.5, 0.97 and 1.58 seconds.
    eng::Node* sounds = eng::Node::create();
    addChild(sounds);
    const auto sound = [] { playSound("twostoryOnto_mee_tool"); };
    if (config.threeSounds)
        sounds->runAction(eng::seq(eng::delay(0.5f), eng::callFunc(sound), eng::delay(0.46666667f),
                                   eng::callFunc(sound), eng::delay(0.6166667f), eng::callFunc(sound),
                                   eng::removeSelf()));
    else
        sounds->runAction(eng::seq(eng::delay(0.5f), eng::callFunc(sound), eng::removeSelf()));

    // The box is the popup's grandchild: the steps never outlive the popup.
    eng::ui::Timeline* boxTimeline = boxTimeline_.get();
    // The delays add up: the box's second animation starts at about 2.08 seconds, reveal runs at
    // 2.35, flight at 4.35, and the popup goes at about 4.68. Rewards need to be added before
    // reveal to appear in a cell.
    box_->runAction(eng::seq(
        eng::delay(2.0833333f), eng::callFunc([boxTimeline] { boxTimeline->play(200, 255, false); }),
        eng::delay(0.26666668f), eng::callFunc([this] { reveal(); }), eng::delay(2.0f),
        eng::callFunc([this] { flight(); }), eng::delay(1.0f / 3.0f), eng::callFunc([this] { removeFromParent(); })));
    return true;
}

void LayerChestClaim::addEntry(GameItem item, int count, eng::Vec2 target)
{
    // The limit is tested before the grant, so a reward beyond it is neither granted nor shown.
    if (int(entries_.size()) >= config_.rewards)
    {
        ENG_LOGD("chest popup: reward beyond its %d ignored", config_.rewards);
        return;
    }
    // Granted here, in the batch of what earned it; the popup and its flight only show it.
    GameItemStore::addCount(item, count);
    // The flight has already gone through entries_, so a later entry would never be read; the
    // grant above still counts.
    if (paid_)
    {
        ENG_LOGW("chest popup: reward of item %d after the flight; granted without a flight", toInt(item));
        return;
    }
    entries_.push_back({{item, count}, target});
}

eng::Node* LayerChestClaim::cell(size_t index) const
{
    // Cell names end in a running number: with firstCell 4, index 2 gives the prefix followed by
    // 6.
    return eng::ui::child<eng::Node>(box_,
                                     getTableString(kCellPrefix) + std::to_string(config_.firstCell + int(index)));
}

eng::Vec2 LayerChestClaim::targetOf(size_t index)
{
    // A flyTarget_ of (0, 0) counts as not set. Any other value overrides the target of every
    // entry.
    if (flyTarget_.x != 0 || flyTarget_.y != 0)
        return flyTarget_;
    return index < entries_.size() ? defaultTarget(entries_[index]) : coinCounterTarget();
}

void LayerChestClaim::reveal()
{
    for (size_t i = 0; i < entries_.size(); ++i)
        if (eng::Node* into = cell(i))
            into->addChild(GameItemStore::createRewardCell(entries_[i].reward.item, entries_[i].reward.count, 8, true,
                                                           false, 1.0f));
    playSound("twostoryOnto_beg_sad");
    if (burstParent_)
    {
        eng::Node* burst = eng::ui::LayoutLoader::load(getTableString(kBurst));
        burstParent_->addChild(burst);
        // The burst removes itself after two seconds, the same delay that separates reveal from
        // flight.
        burst->runAction(eng::seq(eng::delay(2.0f), eng::removeSelf()));
    }
    timeline_->play(30, 65, false);
}

void LayerChestClaim::flight()
{
    // Set before the loop, so from here on addEntry grants without recording.
    paid_ = true;
    eng::Node* host = parent();
    for (size_t i = 0; i < entries_.size(); ++i)
    {
        eng::Node* from = cell(i);
        const eng::Vec2 start = from ? from->toWorld({0, 0}) : eng::Vec2{};
        // The flight gets the popup's parent as host, because the popup is removed a third of a
        // second later. The cell's origin therefore goes through world space into the parent's
        // coordinates.
        const eng::Vec2 local = host ? host->toNode(start) : start;
        GameItemStore::flyPaidItemEffect(entries_[i].reward.item, host, local, targetOf(i), entries_[i].reward.count,
                                         0.6f, false);
        playSound("twostoryOnto_com_persistence");
        timeline_->play(80, 100, false);
    }
}
