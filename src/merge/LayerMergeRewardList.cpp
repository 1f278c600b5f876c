/*
 * Shows one reward, grants it when the player claims it and flies its icon towards the coin
 * display. The caller creates the popup, then sets the reward with setReward, or with
 * setPaidReward if it has been granted already. claim runs once, starts the flight and the closing
 * animation, and at the end posts kCompleteNotification and removes the popup.
 * LayerMergePlaneQuest waits for that notification to move its cards on.
 */
#include "src/merge/LayerMergeRewardList.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

using merge_ui::at;

LayerMergeRewardList* LayerMergeRewardList::create()
{
    return eng::makeObject<LayerMergeRewardList>();
}

bool LayerMergeRewardList::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(7032), 0, 20, 170, "twostoryOnto_cra_equality");
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    merge_ui::setTitleText(panel, merge_ui::text(55));
    holder_ = at<eng::Node>(panel, 57);
    claim_ = at<eng::ui::Button>(panel, 136);
    farm_popup::wire(claim_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    UiTheme::updateButton85Theme(claim_);
    if (claim_ != nullptr)
        LangText::setLangString(claim_->title(), LangText::getString("hit_merge.csv", 67));
    return true;
}

// Meant to be called once per popup: the icon is added to the holder without removing an earlier
// one.
void LayerMergeRewardList::setReward(GameItem item, int count)
{
    item_ = item;
    count_ = count;
    if (holder_ != nullptr)
        if (eng::Node* node = GameItemStore::getNode(item, count, 20, false))
            holder_->addChild(node);
}

void LayerMergeRewardList::setPaidReward(GameItem item, int count)
{
    paid_ = true;
    setReward(item, count);
}

// Static, so that claimNext can pay without a popup. An item that belongs to a merge chain goes to
// the plate one piece at a time, count times; other items are added as one amount.
void LayerMergeRewardList::grant(GameItem item, int count)
{
    const MergeItemData merge = NodeMergeItem::getMergeData(item);
    if (merge.type >= 1)
        for (int i = 0; i < count; ++i)
            MergeConfig::addItemsToPlate(merge.type, merge.level);
    else
        GameItemStore::addCount(item, count);
}

void LayerMergeRewardList::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (popupButtonFeedback(widget, event) && widget->tag() == 0)
        claim();
}

void LayerMergeRewardList::claim()
{
    // Keeps a second call from granting the reward and starting the flight again.
    if (claimed_)
        return;
    claimed_ = true;
    if (claim_ != nullptr)
        claim_->setEnabled(false);
    playSound("twostoryOnto_cra_equality");
    if (!paid_)
    {
        // Granted at the claim; the flight only shows it.
        eng::KeyValueStore::Batch batch;
        grant(item_, count_);
        batch.commit();
    }
    eng::Node* layer = parent() != nullptr ? parent() : this;
    if (eng::Node* flyer = GameItemStore::getNode(item_, count_, 20, false))
    {
        // Both ends are converted into the layer's coordinates, because the flyer is a child of
        // the layer and not of the popup.
        const eng::Vec2 from = layer->toNode(holder_ != nullptr ? holder_->toWorld({0, 0}) : eng::Vec2{});
        const eng::Vec2 to = layer->toNode({NodeCoins::endPos.x + 84.0f - 70.0f, NodeCoins::endPos.y});
        flyer->setScale(0.7f);
        flyer->setPosition(from);
        layer->addChild(flyer, 20);
        const eng::Vec2 c1 = NodeCoins::getCurvePoint(from, to);
        const eng::Vec2 c2 = NodeCoins::getCurvePoint(from, to);
        eng::ui::Timeline* timeline = timeline_.get();
        // The flyer lives on the layer, so its callback holds its own reference to the timeline
        // and doesn't depend on the popup still existing.
        eng::Ptr<eng::ui::Timeline> keep = timeline_;
        flyer->runAction(eng::seq(eng::spawn(eng::curveTo(0.7f, c1, c2, to), eng::scaleTo(0.7f, 0.2f)),
                                  eng::callFunc(
                                      [keep, timeline]
                                      {
                                          if (timeline != nullptr)
                                              timeline->play(80, 100, false);
                                      }),
                                  eng::removeSelf()));
    }
    // Stands outside the icon check, so the popup also finishes without a flyer. The delay covers
    // the 0.7 s flight plus the 20 closing frames at 60 a second.
    runAfterDelay(
        this,
        [this]
        {
            // Holds the popup until the callback ends, since removeFromParent may release the last
            // other reference.
            eng::Ptr<LayerMergeRewardList> keep(this);
            eng::Notifications::instance().post(kCompleteNotification);
            removeFromParent();
        },
        1.0333f);
}
