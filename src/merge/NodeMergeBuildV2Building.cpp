/*
 * Runs one part's build widget: it shows the requirements, opens and closes the popup, and builds
 * the part. setPart stores the record, and updateView redraws from it and the ready list; for
 * display and building, upgrade_ takes precedence over plain_. Taps reach onButton by tag and lead
 * to toggle, build or the item info. The widgets share currentShowId, and a current_change post
 * tells the others to close. build checks what is really held, stores the result, marks the record
 * finished and hands the picture to revealPicture, which ends in another updateView.
 */
#include "src/merge/NodeMergeBuildV2Building.h"

#include "src/core/GameEffects.h"
#include "src/core/FarmPopup.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeBuildV2.h"
#include "src/merge/LayerMergeItemInfo.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeHeldItems.h"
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
#include "engine/ui/Widget.h"

#include <string>

using merge_ui::at;

int NodeMergeBuildV2Building::currentShowId = -1;

namespace
{

constexpr int kOpenZ = 100;
// Seconds until a built part's picture appears. The finish effect, the picture's own action and
// the path without a picture share this value, so they stay in step.
constexpr float kRevealDelay = 2.5833f;
constexpr const char* kUi = "configuration/undersea/BuildUI/";

void setFrame(eng::Sprite* sprite, const std::string& frame)
{
    if (sprite != nullptr)
        sprite->setFrame(frame);
}

} // namespace

NodeMergeBuildV2Building* NodeMergeBuildV2Building::create()
{
    return eng::makeObject<NodeMergeBuildV2Building>();
}

// The observer added in init captures this, so it has to go with the object; otherwise a later
// current_change post would call into a destroyed widget.
NodeMergeBuildV2Building::~NodeMergeBuildV2Building()
{
    eng::Notifications::instance().removeAllObservers(this);
}

bool NodeMergeBuildV2Building::init()
{
    if (!Node::init())
        return false;
    root_ = eng::ui::LayoutLoader::load(getTableString(6706));
    addChild(root_);
    timeline_ = root_->runTimeline();
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    hammerPicture_ = at<eng::Sprite>(root_, 6708);
    hammer_ = at<eng::ui::Button>(hammerPicture_, 10);
    farm_popup::wire(hammer_, 0, handler);
    board_ = at<eng::Sprite>(root_, 294);
    partPicture_ = at<eng::Sprite>(board_, 6716);
    build_ = at<eng::ui::Button>(board_, 1570);
    farm_popup::wire(build_, 1, handler);
    enabledLook_ = at<eng::Node>(build_, 641);
    disabledLook_ = at<eng::Node>(build_, 6713);
    // Only one of the two looks is shown at a time and each has its own label, so both get the
    // text.
    for (eng::Node* look : {enabledLook_, disabledLook_})
        if (auto* label = at<eng::ui::Text>(look, 5182))
            label->setText(merge_ui::text(0));
    one_ = at<eng::Node>(board_, 6717);
    items_[0] = at<eng::Sprite>(one_, 641);
    ticks_[0] = at<eng::Node>(one_, 6720);
    two_ = at<eng::Node>(board_, 6721);
    items_[1] = at<eng::Sprite>(two_, 6722);
    items_[2] = at<eng::Sprite>(two_, 6725);
    ticks_[1] = at<eng::Node>(two_, 6724);
    ticks_[2] = at<eng::Node>(two_, 6727);
    counts_[0] = at<eng::ui::Text>(two_, 5352);
    counts_[1] = at<eng::ui::Text>(two_, 5353);
    // Slot k gets tag 2 + k, which onButton relies on: 2 is the plain item, 3 and 4 are the
    // upgrade's two.
    for (int k = 0; k < 3; ++k)
        farm_popup::wire(at<eng::ui::Button>(items_[size_t(k)], 828), 2 + k, handler);
    eng::Notifications::instance().addObserver(this, kCurrentChange, [this] { onCurrentChange(); });
    return true;
}

void NodeMergeBuildV2Building::setId(int id)
{
    id_ = id;
    // An open popup stays at kOpenZ, so its z-order is left alone here.
    if (!isPopupOpen())
        setLocalZ(id);
}

void NodeMergeBuildV2Building::setPart(MergeBuildItem* plain, MergeBuildUpgrageItem* upgrade, int building)
{
    // A null argument leaves the record of an earlier call in place, so a widget once given an
    // upgrade stays an upgrade. The updateView below compares the id with currentShowId, so setId
    // has to come first.
    if (plain != nullptr)
        plain_ = plain;
    if (upgrade != nullptr)
        upgrade_ = upgrade;
    building_ = building;
    updateView();
}

int NodeMergeBuildV2Building::showId() const
{
    // Part 5 of building 2 has id 65: its plain widget opens under 65, its upgrade under 1065.
    return upgrade_ != nullptr ? id_ + kUpgradeShowOffset : id_;
}

// Reads the ready list only, which is enough for the look; build checks the board and storage
// again before it takes anything.
bool NodeMergeBuildV2Building::isBuildable() const
{
    if (upgrade_ != nullptr)
        return ItemMergeBuildIcon::hasReadyCount(upgrade_->type1, upgrade_->level1, upgrade_->count1) &&
               ItemMergeBuildIcon::hasReadyCount(upgrade_->type2, upgrade_->level2, upgrade_->count2);
    return plain_ != nullptr && ItemMergeBuildIcon::hasReadyCount(plain_->type, plain_->level, 1);
}

void NodeMergeBuildV2Building::updateView()
{
    // Both requirement groups start hidden, so exactly the one for the current record is shown,
    // and neither when there is no record.
    merge_ui::setShown(one_, false);
    merge_ui::setShown(two_, false);
    const bool buildable = isBuildable();
    if (upgrade_ != nullptr)
    {
        const MergeBuildUpgrageItem& part = *upgrade_;
        merge_ui::setShown(two_, true);
        // An upgrade is offered only between two events: after its base part is built and before
        // the upgrade itself is.
        setVisible(part.baseBuilt && !part.finished);
        setFrame(partPicture_, ItemMergeBuildIcon::getIconPath(building_, part.name));
        const bool s1 = ItemMergeBuildIcon::hasReadyCount(part.type1, part.level1, part.count1);
        const bool s2 = ItemMergeBuildIcon::hasReadyCount(part.type2, part.level2, part.count2);
        merge_ui::setShown(ticks_[1], s1);
        merge_ui::setShown(ticks_[2], s2);
        setFrame(items_[1], NodeMergeItem::getIconPath(part.type1, part.level1));
        setFrame(items_[2], NodeMergeItem::getIconPath(part.type2, part.level2));
        // The label reads ready count over needed count, such as 1/3 when one of three items is
        // ready.
        if (counts_[0] != nullptr)
            counts_[0]->setText(std::to_string(ItemMergeBuildIcon::getReadyCount(part.type1, part.level1)) + "/" +
                                std::to_string(part.count1));
        if (counts_[1] != nullptr)
            counts_[1]->setText(std::to_string(ItemMergeBuildIcon::getReadyCount(part.type2, part.level2)) + "/" +
                                std::to_string(part.count2));
    }
    else if (plain_ != nullptr)
    {
        const MergeBuildItem& part = *plain_;
        if (part.finished)
            setVisible(false);
        merge_ui::setShown(one_, true);
        setFrame(partPicture_, ItemMergeBuildIcon::getIconPath(building_, part.name));
        merge_ui::setShown(ticks_[0], buildable);
        setFrame(items_[0], NodeMergeItem::getIconPath(part.type, part.level));
    }
    if (build_ != nullptr)
        build_->setEnabled(buildable);
    merge_ui::setShown(enabledLook_, buildable);
    merge_ui::setShown(disabledLook_, !buildable);
    const std::string kind = upgrade_ != nullptr ? "2" : "1";
    setFrame(hammerPicture_,
             std::string(kUi) + (buildable ? "hammer_sufficient" : "hammer_unsufficient") + kind + ".png");
    setFrame(board_, std::string(kUi) + (buildable ? "sufficient_board" : "unsufficient_board") + kind + ".png");
    // An open popup keeps its frame; the look applies once it closes.
    if (!timeline_ || isPopupOpen())
        return;
    if (buildable)
    {
        // updateView can run many times while the part stays buildable. Playing again would jump
        // the loop back to frame 20, so a loop already running from there is left alone.
        if (!(timeline_->isPlaying() && timeline_->isLooping() && timeline_->startFrame() == 20))
            timeline_->play(20, 100, true);
    }
    else
        timeline_->gotoFrameAndPause(0);
}

void NodeMergeBuildV2Building::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    using eng::ui::TouchEvent;
    if (widget == nullptr)
        return;
    if (event == TouchEvent::Began)
    {
        widget->setColor({180, 180, 180});
        return;
    }
    // Other events, such as a move, leave the pressed tint on. A cancelled touch restores the
    // colour below but triggers nothing.
    if (event != TouchEvent::Ended && event != TouchEvent::Cancelled)
        return;
    widget->setColor({255, 255, 255});
    if (event != TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    switch (widget->tag())
    {
    case 0:
        toggle();
        return;
    case 1:
        build();
        return;
    case 2:
        if (plain_ != nullptr)
            openItemInfo(plain_->type, plain_->level);
        return;
    case 3:
        if (upgrade_ != nullptr)
            openItemInfo(upgrade_->type1, upgrade_->level1);
        return;
    case 4:
        if (upgrade_ != nullptr)
            openItemInfo(upgrade_->type2, upgrade_->level2);
        return;
    default:
        return;
    }
}

void NodeMergeBuildV2Building::toggle()
{
    setLocalZ(kOpenZ);
    if (isPopupOpen())
    {
        // Cleared before the delayed updateView, which would otherwise still see an open popup and
        // return before setting the timeline.
        currentShowId = -1;
        if (timeline_)
            timeline_->play(120, 140, false);
        // The delay lets the closing frames 120 to 140 play out, 20 frames or a third of a second
        // at 60 a second, before updateView moves the timeline to the idle loop or frame 0.
        runAfterDelay(
            this, [this] { updateView(); }, 1.0f / 3.0f);
        return;
    }
    currentShowId = showId();
    if (timeline_)
        timeline_->play(100, 120, false);
    // Posted after currentShowId is set: this widget then finds itself open and keeps its popup,
    // while the others find themselves closed.
    eng::Notifications::instance().post(kCurrentChange);
}

void NodeMergeBuildV2Building::onCurrentChange()
{
    const bool open = isPopupOpen();
    // The opening animation ends at frame 120, so a timeline resting there belongs to a popup that
    // was open until another took over currentShowId. Widgets at other frames only get their
    // z-order set.
    if (!open && timeline_ && timeline_->currentFrame() == 120)
    {
        timeline_->play(120, 140, false);
        runAfterDelay(
            this, [this] { updateView(); }, 1.0f / 3.0f);
    }
    setLocalZ(open ? kOpenZ : id_);
}

std::vector<MergeItemData> NodeMergeBuildV2Building::itemsToTake() const
{
    std::vector<MergeItemData> items;
    if (upgrade_ != nullptr)
    {
        // One entry per item needed: counts 2 and 1 give three entries. The clamp matters because
        // a negative count cast to size_t would ask for a huge number. If both requirements name
        // the same item, holdsAll adds them up and wants 3 of it.
        items.insert(items.end(), size_t(std::max(0, upgrade_->count1)),
                     MergeItemData{upgrade_->type1, upgrade_->level1});
        items.insert(items.end(), size_t(std::max(0, upgrade_->count2)),
                     MergeItemData{upgrade_->type2, upgrade_->level2});
    }
    else if (plain_ != nullptr)
        items.push_back({plain_->type, plain_->level});
    return items;
}

bool NodeMergeBuildV2Building::build()
{
    // A built part's widget is hidden, so the visibility test also stops the same part from being
    // built and paid for twice.
    if ((plain_ == nullptr && upgrade_ == nullptr) || !isVisible())
        return false;
    const std::vector<MergeItemData> items = itemsToTake();
    // The ready list may lag the board: every requirement must be held now, or nothing is taken.
    if (!merge_held::holdsAll(items))
    {
        ENG_LOGW("merge build v2: part %d lacks an item now; nothing is built", id_);
        // Brings the ready list back in line with what is held, so the redraw below no longer
        // offers a build that cannot be paid.
        ItemMergeBuildIcon::refreshReadyItems();
        updateView();
        return false;
    }
    // A building's flags hold the plain parts first and the upgrades after them, offset by counts.
    // With id 65, building 2 and counts[2] at 12, the plain part uses flag 5 and its upgrade flag
    // 17.
    const int flag = upgrade_ != nullptr ? id_ % 30 + LayerMergeBuildV2::counts[size_t(building_)] : id_ % 30;
    LayerMergeBoard* board = LayerMergeBoard::instance;
    {
        // The items taken, the part's flag and the boss drops it earns reach the store together.
        eng::KeyValueStore::Batch batch;
        // The ready list is a separate tally from the board and storage, so it is reduced by the
        // same entries that take removes below.
        for (const MergeItemData& item : items)
            ItemMergeBuildIcon::removeReadyItem(item.type, item.level);
        merge_held::take(items);
        if (board != nullptr)
            board->updateView();
        LayerMergeBuildV2::markFinished(building_, flag);
        MergeConfig::change(EMergeConfig::BossDrops, kBossDrops);
        if (!batch.commit())
            ENG_LOGW("merge build v2: building part %d was not stored", id_);
    }
    // The shared record is marked before the notification and the later updateView, which read it
    // to keep this part hidden.
    if (upgrade_ != nullptr)
        upgrade_->finished = true;
    else
        plain_->finished = true;
    // The widget is about to hide, so it gives up currentShowId; otherwise the shared state would
    // still name a popup nobody can see.
    if (isPopupOpen())
        currentShowId = -1;
    setVisible(false);
    if (build_ != nullptr)
        build_->setEnabled(false);
    eng::Node* picture = upgrade_ != nullptr ? upgrade_->node : plain_->node;
    // The effects are placed beside the picture in its parent's coordinates, so they are skipped
    // when it has no parent. The reveal below still runs.
    if (picture != nullptr && picture->parent() != nullptr)
    {
        playCsbEffect(picture->parent(), "configuration/LayerMergeBuildNodeBuilding.csb", picture->position(), 155, 0);
        playCsbEffect(picture->parent(), "configuration/LayerMergeBuildNodeFinishEffect.csb", picture->position(), 90,
                      kRevealDelay);
    }
    playSound("twostoryOnto_rad_subscript");
    eng::Notifications::instance().post(ItemMergeBuildIcon::kFinishNotification);
    revealPicture(picture);
    return true;
}

void NodeMergeBuildV2Building::revealPicture(eng::Node* picture)
{
    // The callbacks run seconds later; this counted reference keeps the widget alive even if it
    // leaves the scene meanwhile.
    eng::Ptr<NodeMergeBuildV2Building> self(this);
    // The map's parts are refreshed only once no buildable part is left showing, not after each
    // build.
    const auto finish = [self]
    {
        self->updateView();
        if (LayerMergeBuildV2::countBuildableShown() == 0)
            if (LayerMergeBuildV2* owner = self->ownerLayer())
                owner->refreshParts();
    };
    if (picture == nullptr)
    {
        ENG_LOGW("merge build v2: part %d has no picture to show", id_);
        // Without a picture there is no action to carry finish, so a plain delay runs it after the
        // same wait.
        runAfterDelay(this, finish, kRevealDelay);
        return;
    }
    eng::Node* node = picture;
    // Earlier actions could fight over opacity and scale, so they are stopped before the picture
    // is set to zero and grown to 1.05, then settled at 1.0.
    picture->stopAllActions();
    picture->setOpacity(0);
    picture->setScale(0);
    picture->runAction(eng::seq(
        eng::delay(kRevealDelay),
        eng::callFunc(
            [self, node]
            {
                playSound("twostoryOnto_rou_seal");
                // Only the flight is shown here; build already added the drops to the config. The
                // position is local to the picture's parent, so it is converted to world
                // coordinates first.
                if (LayerMergeBuildV2* owner = self->ownerLayer())
                    owner->flyBossDrops(node->parent() != nullptr ? node->parent()->toWorld(node->position())
                                                                  : node->position(),
                                        kBossDrops);
            }),
        eng::show(), eng::fadeIn(0.25f), eng::scaleTo(0.3f, 1.05f), eng::scaleTo(0.2f, 1.0f), eng::callFunc(finish)));
}

void NodeMergeBuildV2Building::openItemInfo(int type, int level)
{
    LayerMergeItemInfo::openOnShell(parent(), type, level);
}

// Uses the owner given by setOwner, else climbs the parents to the nearest build layer. The result
// is null outside such a layer, so callers test it.
LayerMergeBuildV2* NodeMergeBuildV2Building::ownerLayer() const
{
    if (owner_ != nullptr)
        return owner_;
    for (eng::Node* n = parent(); n != nullptr; n = n->parent())
        if (auto* layer = dynamic_cast<LayerMergeBuildV2*>(n))
            return layer;
    return nullptr;
}
