/*
 * Works in two stages. init lays the popup out frozen on frame 0 and listens for "guide_taped";
 * the first such event stores the chests and then starts steps that overlap: the layout's frames
 * at once, the gift's flight after 1 s and the popup's removal after 1.7 s. The grant is committed
 * before any of them, so the animation decides only when the chests show.
 */
#include "src/merge/LayerMergeGuide.h"

#include "src/core/FlyingGrant.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/MergeUi.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

using merge_ui::at;

LayerMergeGuide* LayerMergeGuide::create()
{
    return eng::makeObject<LayerMergeGuide>();
}

LayerMergeGuide::~LayerMergeGuide()
{
    // The observer's lambda holds a bare this, so it has to go before the popup does.
    eng::Notifications::instance().removeAllObservers(this);
}

bool LayerMergeGuide::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6504), 0, 0);
    timeline_ = parts.timeline;
    if (timeline_)
        timeline_->gotoFrameAndPause(0);
    if (TutorialGuideLayer::instance != nullptr)
        TutorialGuideLayer::instance->tryShowMergeWelcomeBackGuide();
    eng::Node* panel = at<eng::Node>(parts.root, 41);
    gift_ = at<eng::Node>(panel, 3360);
    merge_ui::setTitleText(panel, merge_ui::text(50));
    eng::Notifications::instance().addObserver(this, "guide_taped", [this] { onGuideTapped(); });
    return true;
}

void LayerMergeGuide::onGuideTapped()
{
    // The popup stays up for 1.7 s after the tap, and a second event in that time would add two
    // more chests.
    if (given_)
        return;
    given_ = true;
    {
        eng::KeyValueStore::Batch batch;
        ItemMergeChest::holdBack(0, kGiftChests);
        ItemMergeChest::addChests(kGiftChests, 0);
        batch.commit();
    }
    // The chests show 1.7 s after the tap, or as the popup leaves when it goes first.
    const auto shown = FlyingGrant::attach(this, [] { ItemMergeChest::showLanded(0, kGiftChests); });
    if (timeline_)
        timeline_->play(0, 70, false);
    runAfterDelay(
        this,
        [this]
        {
            eng::Node* layer = parent();
            if (gift_ == nullptr || layer == nullptr)
                return;
            // Without a chest widget to aim at, the gift flies to a point 100 above the layer's
            // origin.
            eng::Vec2 target = layer->toWorld({0, 100});
            if (auto* entry = dynamic_cast<LayerMergeEntry*>(layer))
                if (ItemMergeChest* chest = entry->chest(0); chest != nullptr && chest->root() != nullptr)
                    target = chest->root()->toWorld({0, 100});
            // removeFromParent may drop the last reference, so this one holds the gift until the
            // layer takes it. The world position is read first because it needs the old parent.
            eng::Ptr<eng::Node> gift(gift_);
            const eng::Vec2 world =
                gift_->parent() != nullptr ? gift_->parent()->toWorld(gift_->position()) : eng::Vec2{};
            gift_->removeFromParent();
            // The flight ends 1.0 + 0.2 + 0.7 = 1.9 s after the tap, later than the popup's
            // removal at 1.7 s. As a child of the layer the gift outlives the popup, and
            // removeSelf clears it.
            layer->addChild(gift_, 20);
            const eng::Vec2 from = layer->toNode(world);
            const eng::Vec2 to = layer->toNode(target);
            gift_->setPosition(from);
            const eng::Vec2 c1 = GameItemStore::getFlyControlPoint(from, to);
            const eng::Vec2 c2 = GameItemStore::getFlyControlPoint(from, to);
            gift_->runAction(eng::seq(eng::delay(0.2f),
                                      eng::spawn(eng::curveTo(0.7f, c1, c2, to), eng::scaleTo(0.7f, 0.3f)),
                                      eng::removeSelf()));
        },
        1.0f);
    runAfterDelay(
        this,
        [this, shown]
        {
            eng::Ptr<LayerMergeGuide> keep(this);
            shown();
            removeFromParent();
        },
        1.7f);
}
