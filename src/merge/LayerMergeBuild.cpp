// The first build mode's page: one building at a time, its delivered parts, its ready items and
// their delivery.

#include "src/merge/LayerMergeBuild.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeBuildReward.h"
#include "src/merge/LayerMergeBuildTip.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeOverview.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

using merge_ui::at;

namespace
{
// Shared by the buttons of all ready items, so it must stay apart from the tags 0..5 that onButton
// handles for the page's own buttons. Which item was pressed is told by the tag of the button's
// parent node.
constexpr int kReadyTag = 10;

/// The x of the k-th of n ready items; the fourth and later wait off the row.
float readyX(int k, int n)
{
    if (n == 1)
        return 0.0f;
    if (n == 2)
        return k == 0 ? -100.0f : 100.0f;
    // Three items stand at -200, 0 and 200; a fourth (k = 3) gets 400, where layoutReadyRow keeps
    // it hidden.
    return float(k) * 200.0f - 200.0f;
}
} // namespace

LayerMergeBuild* LayerMergeBuild::create()
{
    return eng::makeObject<LayerMergeBuild>();
}

bool LayerMergeBuild::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6531), 0, 35, 170, "twostoryOnto_cra_equality");
    root_ = parts.root;
    timeline_ = parts.timeline;
    const float shift = float(UiTheme::layoutOffsetX());
    eng::Node* panel = at<eng::Node>(root_, 41);
    if (eng::Node* left = at<eng::Node>(panel, 44))
        left->setPositionX(-shift);
    eng::Node* right = at<eng::Node>(panel, 47);
    if (right != nullptr)
        right->setPositionX(shift);

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    header_ = at<eng::Node>(panel, 42);
    merge_ui::bindCloseButton(panel, handler);
    farm_popup::wire(at<eng::ui::Button>(panel, 51), 1, handler);
    auto* previous = at<eng::ui::Button>(panel, 1577);
    auto* next = at<eng::ui::Button>(panel, 1576);
    farm_popup::wire(previous, 2, handler);
    farm_popup::wire(next, 3, handler);
    previous_ = previous;
    next_ = next;
    farm_popup::wire(at<eng::ui::Button>(panel, 6549), 4, handler);
    delivery_ = at<eng::Node>(at<eng::Node>(panel, 314), 6539);
    auto* back = at<eng::ui::Button>(delivery_, 6551);
    farm_popup::wire(back, 5, handler);
    UiTheme::updateButton85Theme(back);
    if (back != nullptr)
        LangText::setLangStringById(back->title(), 428);
    back_ = back;
    LangText::setLangStringById(at<eng::ui::Text>(header_, 2960), 426);
    LangText::setLangStringById(at<eng::ui::Text>(panel, 1954), 427);
    auto* hint = at<eng::ui::Text>(delivery_, 6552);
    LangText::setLangStringById(hint, 429);
    hint_ = hint;
    reward_ = at<eng::ui::Text>(header_, 6543);
    progress_ = at<eng::ui::Text>(header_, 2777);
    countdown_ = at<eng::ui::Text>(header_, 6546);
    completed_ = at<eng::Node>(panel, 431);
    readyRow_ = at<eng::Node>(delivery_, 6553);
    // Nodes that come with the layout must go, because the row's children are counted as ready
    // items below and in layoutReadyRow.
    if (readyRow_ != nullptr)
        readyRow_->removeAllChildren();

    const int shown = clampSelectIndex();
    for (int i = 0; i < kBuildings; ++i)
    {
        eng::Node* page = eng::ui::child<eng::Node>(panel, getTableString(884) + std::to_string(i));
        pages_[size_t(i)] = page;
        if (page != nullptr)
            page->setVisible(i == shown);
    }
    // The order matters: updateView shows or hides parts by the tags that tagBuildingParts sets
    // and by the flags loaded here.
    loadDeliveredFlags(shown);
    tagBuildingParts();
    showReadyItems();
    if (readyRow_ != nullptr && !readyRow_->children().empty())
    {
        // The counted pointer keeps the node alive through the delay, even if it is pressed and
        // taken out of the row meanwhile.
        eng::Ptr<eng::Node> first = readyRow_->children().front();
        runAfterDelay(
            this,
            [first]
            {
                if (TutorialGuideLayer::instance != nullptr)
                    TutorialGuideLayer::instance->tryShowMergeBuildGuide1(first.get());
            },
            0.5833f);
    }
    updateView();
    schedule([this](float dt) { onTick(dt); }, 1.0f, "merge_build_tick");
    return true;
}

void LayerMergeBuild::onTick(float)
{
    // A negative time left is shown as zero.
    if (countdown_ != nullptr)
        countdown_->setText(formatTime(std::max(0, LayerMergeEntry::getSecondsLeft())));
}

// Looks on the page shown, not on the building under construction, so callers must make sure the
// two agree. A negative j is refused because -1 marks children that stand for no requirement;
// nameless children are passed over since their tags were never set here.
eng::Node* LayerMergeBuild::partNode(int j) const
{
    eng::Node* page = pages_[size_t(clampSelectIndex())];
    if (page == nullptr || j < 0)
        return nullptr;
    for (const auto& child : page->children())
        if (!child->name().empty() && child->tag() == j)
            return child.get();
    return nullptr;
}

// Ties the artwork to the rules through child names of the form type_level: on the page shown, a
// child named "3_7" gets the requirement index of type 3, level 7. partNode and updateView depend
// on these tags, so this must run before them whenever the page changes.
void LayerMergeBuild::tagBuildingParts()
{
    const int shown = clampSelectIndex();
    eng::Node* page = pages_[size_t(shown)];
    if (page == nullptr)
        return;
    for (const auto& child : page->children())
    {
        if (child->name().empty())
            continue;
        const std::vector<std::string> fields = splitString(child->name(), "_", false);
        if (fields.size() != 2)
        {
            // A name without exactly two fields is no building part; with -1 it is left alone by
            // both partNode and updateView.
            child->setTag(-1);
            continue;
        }
        const int j = requirementIndex(shown, parseIntLikeAtoi(fields[0]), parseIntLikeAtoi(fields[1]));
        if (j >= 0)
            child->setTag(j);
    }
}

void LayerMergeBuild::updateView()
{
    const int i = clampSelectIndex();
    const int current = index();
    if (reward_ != nullptr)
        reward_->setText(LangText::formatThousands(rewardCoins[size_t(i)]));
    const int required = counts[size_t(i)];
    int delivered = 0;
    // Flags are padded to 29 whatever the building, so the count stops at the building's own
    // requirement: building 0 looks at 13 flags and, with five set, shows "5/13".
    for (int j = 0; j < required && size_t(j) < finished.size(); ++j)
        delivered += finished[size_t(j)] ? 1 : 0;
    if (progress_ != nullptr)
        progress_->setText(std::to_string(delivered) + "/" + std::to_string(required));
    // Fills the countdown at once instead of waiting up to a second for the scheduled tick.
    onTick(0);
    if (next_ != nullptr)
        next_->setVisible(i < kBuildings - 1);
    if (previous_ != nullptr)
        previous_->setVisible(i > 0);

    // A complete building returns inside this branch, so its parts keep the visibility they have.
    if (delivered >= required)
    {
        if (delivery_ != nullptr)
            delivery_->setVisible(false);
        if (completed_ != nullptr)
            completed_->setVisible(true);
        // Leafing to a complete building other than the current one must not offer a reward.
        if (i != current)
            return;
        // The helper dies with this layer; the shell is read when the delay ends (the layer may
        // not have one yet while it is made).
        runAfterDelay(
            this,
            [this, i]
            {
                // updateView may run several times while the building is complete, each run
                // starting its own delay. The name check lets one popup exist at a time, and
                // "merge_build_all" stops it once the last reward is paid, as the index then has
                // no further building to move to.
                eng::Node* shell = parent();
                const std::string name = getTableString(kRewardNameEntry);
                if (shell == nullptr || shell->childByName(name) != nullptr || getUserInt("merge_build_all", 0) != 0)
                    return;
                // The amount is stored before the popup is created; building 2, for example, gives
                // 100000.
                LayerMergeBuildReward::rewardCoins = rewardCoins[size_t(i)];
                shell->addChild(LayerMergeBuildReward::create(), 0, name);
            },
            1.0f / 3.0f);
        return;
    }
    if (completed_ != nullptr)
        completed_->setVisible(false);
    if (delivery_ != nullptr)
        delivery_->setVisible(i == current);
    if (eng::Node* page = pages_[size_t(i)])
        for (const auto& child : page->children())
        {
            // Undelivered parts are hidden and delivered ones shown. Children tagged below 0 or
            // from the requirement count upwards are not touched.
            const int d = child->tag();
            if (d >= 0 && !child->name().empty() && d < required)
                child->setVisible(size_t(d) < finished.size() && finished[size_t(d)]);
        }
    // The hint and the back button make way for ready items. On other pages they are switched on
    // as well, but stay unseen because delivery_, which holds them, is hidden there.
    const bool waiting = i == current && !ItemMergeBuildIcon::finishedItems.empty();
    for (eng::Node* n : {hint_, back_})
        if (n != nullptr)
            n->setVisible(!waiting);
}

void LayerMergeBuild::showReadyItems()
{
    // Ready items carry requirement indexes of the current building, so they may be listed only
    // while its page is shown.
    if (clampSelectIndex() != index() || ItemMergeBuildIcon::finishedItems.empty() || readyRow_ == nullptr)
        return;
    readyRow_->removeAllChildren();
    for (const MergeItemData& item : ItemMergeBuildIcon::finishedItems)
        if (eng::Node* node = createReadyItemNode(item.type, item.level))
            readyRow_->addChild(node);
    layoutReadyRow(0.0f);
}

// Places the row's nodes by their order, at once for zero seconds and sliding otherwise. When the
// first of four leaves, the hidden fourth becomes the third, turns visible and slides from 400 to
// 200.
void LayerMergeBuild::layoutReadyRow(float seconds)
{
    if (readyRow_ == nullptr)
        return;
    const int n = int(readyRow_->children().size());
    int k = 0;
    for (const auto& node : readyRow_->children())
    {
        const eng::Vec2 to{readyX(k, n), 0.0f};
        node->setVisible(k < 3);
        if (seconds > 0)
            node->runAction(eng::moveTo(seconds, to));
        else
            node->setPosition(to);
        ++k;
    }
}

eng::Node* LayerMergeBuild::createReadyItemNode(int type, int level)
{
    eng::ui::LayoutRoot* node = eng::ui::LayoutLoader::load(getTableString(6555));
    // onButton reads this tag back to find the part to fill. An item the building does not require
    // gets -1, for which partNode finds nothing, so pressing it has no effect.
    node->setTag(requirementIndex(index(), type, level));
    auto* button = at<eng::ui::Button>(node, 10);
    farm_popup::wire(button, kReadyTag, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    if (auto* picture = at<eng::Sprite>(button, 710))
        picture->setFrame(NodeMergeItem::getIconPath(type, level));
    return node;
}

void LayerMergeBuild::showPage(int page, bool refreshReady)
{
    // The arrow buttons pass the neighbouring page unchecked, so -1 and 5 are turned away here.
    if (page == clampSelectIndex() || page < 0 || page >= kBuildings)
        return;
    // The last short fade runs while the page is hidden and gives it back its opacity for a later
    // visit.
    if (eng::Node* old = pages_[size_t(selectIndex)])
        old->runAction(eng::seq(eng::fadeOut(0.5f), eng::hide(), eng::fadeIn(0.05f)));
    // Must come before the calls below, which read the selected page to choose the building they
    // tag, list and draw.
    setSelectIndex(page);
    loadDeliveredFlags(page);
    if (refreshReady)
        ItemMergeBuildIcon::refreshReadyItems();
    tagBuildingParts();
    // showReadyItems returns without clearing on a page that is not the current building's, so the
    // old items are removed here.
    if (readyRow_ != nullptr && page != index())
        readyRow_->removeAllChildren();
    showReadyItems();
    updateView();
    if (eng::Node* shown = pages_[size_t(page)])
    {
        // A page revisited quickly may still be fading out; without this stop, the hide at the end
        // of that sequence would make it vanish again.
        shown->stopAllActions();
        shown->setOpacity(0);
        shown->setVisible(true);
        shown->runAction(eng::fadeIn(0.5f));
    }
}

void LayerMergeBuild::close(bool back)
{
    if (closing_)
        return;
    closing_ = true;
    playSound(back ? "twostoryOnto_thi_tall" : "twostoryOnto_cra_equality");
    closePopupLayout(this, timeline_.get(), false);
}

void LayerMergeBuild::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    switch (widget->tag())
    {
    case 0:
        close(false);
        return;
    case 5:
        close(true);
        return;
    case 1:
        farm_popup::addOnce(parent(), LayerMergeBuildTip::create(), 0, LayerMergeBuildTip::kNodeName);
        return;
    case 4:
        farm_popup::addOnce(parent(), LayerMergeOverview::create(), 0, LayerMergeOverview::kNodeName);
        return;
    case 2:
        showPage(clampSelectIndex() - 1, false);
        return;
    case 3:
        showPage(clampSelectIndex() + 1, false);
        return;
    case kReadyTag:
        break;
    default:
        return;
    }
    // A ready item: it flies into its part of the building.
    eng::Node* readyNode = widget->parent();
    // A pressed item leaves the row at once, so a late second event from its button ends here.
    if (readyNode == nullptr || readyNode->parent() != readyRow_)
        return;
    const int j = readyNode->tag();
    eng::Node* part = partNode(j);
    // Checked before anything moves, so an item without a visible destination stays in the row.
    if (part == nullptr || part->parent() == nullptr)
        return;
    const MergeItemData item = buildItems[size_t(index())][size_t(std::clamp(j, 0, kMaxItems - 1))];
    eng::Sprite* flyer = eng::Sprite::create();
    flyer->setFrame(NodeMergeItem::getIconPath(item.type, item.level));
    flyer->setScale(0.7f);
    addChild(flyer, 20);
    // The two points lie in the spaces of different parents; both go through world coordinates
    // into this layer's space, where the flyer lives.
    flyer->setPosition(toNode(readyNode->parent()->toWorld(readyNode->position())));
    const eng::Vec2 target = toNode(part->parent()->toWorld(part->position()));
    playSound("twostoryOnto_com_persistence");
    // Holds the layer until the action is gone, since the landing calls back into it.
    eng::Ptr<LayerMergeBuild> self(this);
    // The jump takes 0.7 s and the shrinking starts at 0.5 s for 0.2 s, so both end together. Only
    // then does deliver take the item and store the flag; until the landing nothing held has
    // changed.
    flyer->runAction(
        eng::seq(eng::spawn(eng::jumpTo(0.7f, target, 200.0f, 1), eng::seq(eng::delay(0.5f), eng::scaleTo(0.2f, 0.0f))),
                 eng::callFunc([self, j] { self->deliver(j); }), eng::removeSelf()));
    // Comes after the flyer has read the node's position. Removing the node now prevents a second
    // flight of the same item, and the rest of the row closes the gap.
    readyNode->removeFromParent();
    layoutReadyRow(0.5f);
}

// Works on the building under construction even if another page was opened during the flight. The
// item may also have gone from the board and the storage by then, in which case no flag is set.
void LayerMergeBuild::deliver(int j)
{
    const int b = index();
    if (j < 0 || j >= counts[size_t(b)])
        return;
    const MergeItemData item = buildItems[size_t(b)][size_t(j)];
    ItemMergeBuildIcon::removeReadyItem(item.type, item.level);
    LayerMergeBoard* board = LayerMergeBoard::instance;
    bool taken = false;
    {
        // The taken item and its flag reach the store together.
        eng::KeyValueStore::Batch batch;
        // The board is tried first and the storage only if the board gave nothing, so one delivery
        // costs one item. Without a board the storage alone is asked.
        taken = board != nullptr && board->removeItem(item.type, item.level);
        if (!taken && LayerMergeStorage::takeItem(item.type, item.level))
        {
            taken = true;
            if (board != nullptr)
                board->save();
        }
        if (taken)
            markDelivered(b, j);
        batch.commit();
    }
    if (!taken)
        ENG_LOGW("merge build: (%d, %d) is no longer held; nothing is delivered", item.type, item.level);
    // `finished` belongs to the page shown, which may be another building's, so it is reloaded for
    // that page rather than for b.
    loadDeliveredFlags(clampSelectIndex());
    // Posted after the commit, so observers that read the stored progress find the new flag.
    if (taken)
        eng::Notifications::instance().post(ItemMergeBuildIcon::kFinishNotification);
    // The part is animated only if the item was taken and its building is still the one shown;
    // otherwise a plain redraw is enough.
    eng::Node* part = taken && clampSelectIndex() == b ? partNode(j) : nullptr;
    if (part == nullptr)
    {
        updateView();
        return;
    }
    // Made transparent before it is made visible, so the part does not flash up ahead of its fade.
    part->setOpacity(0);
    part->setVisible(true);
    eng::Ptr<LayerMergeBuild> self(this);
    // The redraw waits for the three quarter-second steps, so after the last part the completed
    // state appears at 0.75 s and the reward popup a third of a second later.
    part->runAction(eng::seq(eng::fadeIn(0.25f), eng::scaleTo(0.25f, 0.5f), eng::scaleTo(0.25f, 1.0f),
                             eng::callFunc(
                                 [self]
                                 {
                                     self->updateView();
                                     if (TutorialGuideLayer::instance != nullptr)
                                         TutorialGuideLayer::instance->tryShowMergeBuildGuide2(self->header_);
                                 })));
}
