/*
 * Plays a short timed sequence that turns waiting chest numbers into owned chests. init builds one
 * icon per non-empty slot and schedules flyChests, which moves the icons out to the parent layer,
 * starts their flight and schedules the hand-over; handOver then rewrites the counts and the popup
 * removes itself. The icons are only a picture of the numbers: handOver reads the slots again, so
 * it moves what is stored at that moment, even if no icon could be built.
 */
#include "src/merge/LayerMergeChestOffer.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/PopupLayout.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"

#include "engine/actions/Actions.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

using merge_ui::at;

namespace
{
constexpr std::array<const char*, 3> kPictures = {"configuration/undersea/maintain/butt_fast.png",
                                                  "configuration/undersea/maintain/chest2.png",
                                                  "configuration/undersea/maintain/chest3.png"};
// The three slots are consecutive, and the offset from this one is at once the chest kind and the
// index into kPictures.
constexpr int kFirstSlot = int(EMergeConfig::WaitingChests0);
} // namespace

LayerMergeChestOffer* LayerMergeChestOffer::create()
{
    return eng::makeObject<LayerMergeChestOffer>();
}

bool LayerMergeChestOffer::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6353), 0, 0);
    timeline_ = playNodeTimeline(parts.root, getTableString(7043), 0, 120, false);
    holder_ = at<eng::Node>(parts.root, 41);
    if (holder_ != nullptr)
        holder_->removeAllChildren();
    // The total is counted first because the stacking offset needs it. With slots 2, 0, 5, shown
    // is 2: kinds 0 and 2 take stack places 0 and 1 and read x2 and x5.
    int shown = 0;
    for (int i = 0; i < 3; ++i)
        shown += MergeConfig::get(kFirstSlot + i) > 0 ? 1 : 0;
    int k = 0;
    for (int i = 0; i < 3 && holder_ != nullptr; ++i)
    {
        const int waiting = MergeConfig::get(kFirstSlot + i);
        if (waiting <= 0)
            continue;
        eng::ui::LayoutRoot* chest = eng::ui::LayoutLoader::load(getTableString(6572));
        chest->setTag(i);
        chest->setPosition(getStackOffsetByIndex({0, 0}, k++, shown, 180));
        holder_->addChild(chest);
        if (auto* icon = at<eng::ui::Image>(chest, 641))
        {
            icon->setScale(0.7f);
            icon->loadTexture(kPictures[size_t(i)]);
        }
        if (auto* count = at<eng::ui::Text>(chest, 254))
        {
            count->setScale(1.3f);
            count->setPositionY(-50.0f);
            count->setText("x" + std::to_string(waiting));
        }
        chests_.push_back(chest);
    }
    runAfterDelay(this, [this] { flyChests(); }, 1.6667f);
    return true;
}

void LayerMergeChestOffer::flyChests()
{
    eng::Node* layer = parent() != nullptr ? parent() : this;
    eng::Vec2 target{0, 100};
    if (auto* entry = dynamic_cast<LayerMergeEntry*>(layer))
        if (ItemMergeChest* chest = entry->chest(0); chest != nullptr && chest->root() != nullptr)
            target = chest->root()->toWorld({0, 100});
    for (eng::Node* chest : chests_)
    {
        // Removing the chest from its parent could drop its last reference, so this one holds it
        // until the new parent has it. The world position has to be read before the removal, while
        // the old parent is still there.
        eng::Ptr<eng::Node> keep(chest);
        const eng::Vec2 world = chest->parent() != nullptr ? chest->parent()->toWorld(chest->position()) : eng::Vec2{};
        chest->removeFromParent();
        layer->addChild(chest, 20);
        const eng::Vec2 from = layer->toNode(world);
        const eng::Vec2 to = layer->toNode(target);
        chest->setPosition(from);
        const eng::Vec2 c1 = GameItemStore::getFlyControlPoint(from, to);
        const eng::Vec2 c2 = GameItemStore::getFlyControlPoint(from, to);
        // The flight ends after 0.5 + 0.7 = 1.2 seconds, while the popup goes after a third of a
        // second. The chests outlive it because they are now children of the parent layer.
        chest->runAction(eng::seq(eng::delay(0.5f), eng::spawn(eng::curveTo(0.7f, c1, c2, to), eng::scaleTo(0.7f, 0.3f)),
                                  eng::removeSelf()));
    }
    runAfterDelay(
        this,
        [this]
        {
            eng::Ptr<LayerMergeChestOffer> keep(this);
            handOver();
            removeFromParent();
        },
        1.0f / 3.0f);
}

void LayerMergeChestOffer::handOver()
{
    if (handedOver_)
        return;
    handedOver_ = true;
    // The chests and their emptied slots reach the store together.
    eng::KeyValueStore::Batch batch;
    for (int i = 0; i < 3; ++i)
    {
        const int waiting = MergeConfig::get(kFirstSlot + i);
        if (waiting > 0)
            ItemMergeChest::addChests(waiting, i);
        MergeConfig::set(kFirstSlot + i, 0);
    }
    batch.commit();
}
