/*
 * Offers a rewarded video, either to free a bubble item or to earn the daily chest, and settles
 * the reward once the video was watched. setItem() decides which of the two it is, and onButton()
 * requests the matching video without closing the popup. The static handlers run afterwards: they
 * record the reward first and then use find() to update and remove the popup if it is still there.
 */
#include "src/merge/LayerMergeVideoOffer.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardedVideo.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/core/MapScene.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeChestOffer.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

using merge_ui::at;

LayerMergeVideoOffer* LayerMergeVideoOffer::create()
{
    return eng::makeObject<LayerMergeVideoOffer>();
}

bool LayerMergeVideoOffer::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6353), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    LangText::setLangString(at<eng::ui::Text>(panel, 89), LangText::getString("hit_merge.csv", 63));
    LangText::setLangString(at<eng::ui::Text>(panel, 225), LangText::getString("hit_merge.csv", 64));
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::ui::Button* video = at<eng::ui::Button>(panel, 6360);
    farm_popup::wire(video, 1, handler);
    UiTheme::updateButton41Theme(video);
    if (video != nullptr)
        LangText::setLangString(video->title(), LangText::getString("hit_merge.csv", 63));
    merge_ui::bindCloseButton(panel, handler);
    offerImage_ = at<eng::ui::Image>(panel, 641);
    return true;
}

// The item's data is copied besides the pointer, so that onItemVideoWatched() can tell whether the
// item has changed since the offer. Both are stored before the image check, so a layout without
// the image still offers the right reward.
void LayerMergeVideoOffer::setItem(NodeMergeItem* item)
{
    offerItem_ = item;
    offerData_ = item != nullptr ? item->item() : MergeItemData{};
    if (offerImage_ == nullptr)
        return;
    if (item != nullptr)
    {
        offerImage_->loadTexture(NodeMergeItem::getIconPath(item->type(), item->level()));
        offerImage_->setScale(0.7f);
    }
    else
    {
        offerImage_->loadTexture("configuration/undersea/maintain/butt_fast.png");
        offerImage_->setScale(0.55f);
    }
}

void LayerMergeVideoOffer::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // The popup stays open after the request, and the handler of the watched video removes it.
    // With no item set, the request is for the daily chest.
    if (widget->tag() == 1)
    {
        RewardedVideo::request(offerItem_ != nullptr ? kVideoMergeItem : kVideoMergeSpeedUp);
        playSound("twostoryOnto_htt_zoo");
        return;
    }
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}

LayerMergeVideoOffer* LayerMergeVideoOffer::find()
{
    // Without an open board or map there is no merge screen to search, and callers treat null as
    // nothing to update.
    if (LayerMergeBoard::instance == nullptr || MapScene::instance == nullptr)
        return nullptr;
    auto* entry = MapScene::instance->childAs<LayerMergeEntry>(LayerMergeEntry::kName);
    return entry != nullptr ? entry->childAs<LayerMergeVideoOffer>(getTableString(kNameEntry)) : nullptr;
}

void LayerMergeVideoOffer::onItemVideoWatched()
{
    // The view is counted before the popup is looked up, so it uses up part of the day's allowance
    // even if the popup has gone.
    MergeConfig::set(EMergeConfig::VideoItemsToday, MergeConfig::get(EMergeConfig::VideoItemsToday) + 1);
    LayerMergeVideoOffer* offer = find();
    if (offer == nullptr)
        return;
    // The item may have merged, moved or lost its bubble while the video played.
    NodeMergeItem* item = offer->offerItem_;
    // The item must still be in a bubble and equal the copy taken by setItem(). If it was level 2
    // then and is level 3 now, it is left alone, yet the popup still goes.
    if (item != nullptr && item->inBubble() && item->item() == offer->offerData_)
    {
        item->popBubble();
        LayerMergeBoard::instance->save(); // the freed item joins the census
    }
    offer->removeFromParent();
}

void LayerMergeVideoOffer::onChestVideoWatched()
{
    {
        eng::KeyValueStore::Batch batch;
        // The chest is added before the day's count is set, because setting that count posts the
        // chest notifications and listeners should then find the new chest. The batch commits both
        // changes together.
        MergeConfig::change(EMergeConfig::WaitingChests0, 1);
        MergeConfig::set(EMergeConfig::VideoChestsToday, MergeConfig::get(EMergeConfig::VideoChestsToday) + 1);
        batch.commit();
    }
    LayerMergeVideoOffer* offer = find();
    if (offer == nullptr)
        return;
    // This reference keeps the popup alive after it leaves its parent, since offerItem_ is read
    // afterwards. The parent is fetched first because the removal clears that link.
    eng::Ptr<LayerMergeVideoOffer> keep(offer);
    eng::Node* entry = offer->parent();
    offer->removeFromParent();
    // An item offer opens no chest popup, and one that is already open is not doubled.
    if (keep->offerItem_ == nullptr && entry != nullptr &&
        entry->childByName(LayerMergeChestOffer::kNodeName) == nullptr)
        entry->addChild(LayerMergeChestOffer::create(), 0, LayerMergeChestOffer::kNodeName);
}
