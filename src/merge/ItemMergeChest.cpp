/*
 * Keeps the chest and ticket counts in the key-value store and runs the chest widgets that show
 * and open them. A second set of numbers, the in-memory offsets shared by all widgets, separates
 * what is stored from what is shown while an animation runs. Both open and convertTickets follow
 * the same order: holdBack, then addChests inside a batch, then showLanded when the animation ends
 * or its node dies. Each change of a count posts kChangedNotification, which makes the widgets
 * redraw.
 */
#include "src/merge/ItemMergeChest.h"

#include "src/core/FlyingGrant.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/ItemMergeDailyReward.h"
#include "src/core/ItemMergeTips.h"
#include "src/merge/LayerMergeStoreSeaside.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <climits>

using merge_ui::at;

bool ItemMergeChest::bUpdate = false;

namespace
{
constexpr const char* kTicketKey = "merge_ticket";
// Layout string ids indexed by kind; entry 0 also supplies the copy that flies in convertTickets.
constexpr std::array<int, ItemMergeChest::kKinds> kTimelines = {6605, 6955, 6956, 6646};

struct Drop
{
    int items;
    int maxLevel;
};
// Indexed by kind, for kinds 0 to 2 only; open handles kind 3 on its own. The item counts 6, 7 and
// 6 equal cellsNeeded for these kinds, so change both together.
constexpr std::array<Drop, 3> kDrops = {{{6, 3}, {7, 7}, {6, 9}}};

// Callers add in long long first, so INT_MAX plus 1 arrives intact and is cut to INT_MAX instead
// of overflowing.
long long clampToInt(long long v, long long lo)
{
    return std::clamp<long long>(v, lo, INT_MAX);
}
} // namespace

// --- the counts ------------------------------------------------------------------------------

std::string ItemMergeChest::countKey(int kind)
{
    return "merge_chest_count" + std::to_string(kind);
}

// The fallback of 2 applies only while the key is unset; a stored 0 stays 0.
int ItemMergeChest::count(int kind)
{
    return eng::KeyValueStore::shared().getInt(countKey(kind), kind == 0 ? 2 : 0);
}

// A negative n takes chests away: 1 chest and n of -3 store 0. The posts make widgets redraw, so
// any holdBack belonging to the change has to come before this call.
void ItemMergeChest::addChests(int n, int kind)
{
    const long long sum = static_cast<long long>(count(kind)) + n;
    eng::KeyValueStore::shared().setInt(countKey(kind), int(clampToInt(sum, 0)));
    bUpdate = false;
    eng::Notifications::instance().post("daily_merge_reward_chest_times_change");
    eng::Notifications::instance().post(kChangedNotification);
}

int ItemMergeChest::getTickets()
{
    return std::max(0, eng::KeyValueStore::shared().getInt(kTicketKey, 0));
}

// The sum may go below zero and is stored that way, down to INT_MIN. A stored -10 counts as 0 for
// the next call, so adding 5 then gives 5.
void ItemMergeChest::addTickets(int n)
{
    const int stored = eng::KeyValueStore::shared().getInt(kTicketKey, 0);
    const long long sum = static_cast<long long>(std::max(stored, 0)) + n;
    eng::KeyValueStore::shared().setInt(kTicketKey, int(clampToInt(sum, INT_MIN)));
}

// Clears the offsets too, since they belong to animations over the old counts. It posts nothing,
// so widgets show the new counts at their next updateView.
void ItemMergeChest::reset()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    eng::KeyValueStore::Batch batch(store);
    for (int kind = 0; kind < kKinds; ++kind)
        store.setInt(countKey(kind), kind == 0 ? 2 : 0);
    batch.commit();
    resetShown();
}

// Lives only in memory: after a restart the offsets are 0 and the widgets show the stored counts.
std::array<int, ItemMergeChest::kKinds>& ItemMergeChest::shownOffsets()
{
    static std::array<int, kKinds> offsets{};
    return offsets;
}

void ItemMergeChest::resetShown()
{
    shownOffsets().fill(0);
}

// Positive n hides chests already stored, negative n keeps showing chests already taken. With 3
// stored, holdBack(0, 2) and addChests(2, 0) store 5 but still show 3; showLanded(0, 2) then shows
// 5. It posts nothing itself.
void ItemMergeChest::holdBack(int kind, int n)
{
    if (kind >= 0 && kind < kKinds)
        shownOffsets()[size_t(kind)] -= n;
}

// Undoes a holdBack made with the same kind and n; the store is not touched.
void ItemMergeChest::showLanded(int kind, int n)
{
    if (kind < 0 || kind >= kKinds)
        return;
    shownOffsets()[size_t(kind)] += n;
    eng::Notifications::instance().post(kChangedNotification);
}

int ItemMergeChest::shownCount(int kind)
{
    if (kind < 0 || kind >= kKinds)
        return 0;
    return std::max(0, count(kind) + shownOffsets()[size_t(kind)]);
}

int ItemMergeChest::cellsNeeded(int kind)
{
    if (kind == 1)
        return 7;
    // At this stage open places exactly two items for kind 3.
    if (kind == 3 && MergeConfig::get(EMergeConfig::BuildV2Current) == 1)
        return 2;
    return 6;
}

// --- the widget ------------------------------------------------------------------------------

ItemMergeChest* ItemMergeChest::create()
{
    return eng::makeObject<ItemMergeChest>();
}

ItemMergeChest::~ItemMergeChest()
{
    eng::Notifications::instance().removeAllObservers(this);
}

void ItemMergeChest::setNodes(eng::Node* root, eng::Node* parent, int kind)
{
    // The clamp keeps kind_ a valid index for the tables by kind.
    kind_ = std::clamp(kind, 0, kKinds - 1);
    root_ = root;
    parentNode_ = parent;
    bUpdate = false;
    if (root != nullptr)
        timeline_ = playNodeTimeline(root, getTableString(kTimelines[size_t(kind_)]), 1, 1, false);
    if (parent != nullptr && this->parent() == nullptr)
        parent->addChild(this, 0, kNodeName);
    eng::Node* holder = at<eng::Node>(at<eng::Node>(root, 170), 41);
    button_ = at<eng::ui::Button>(holder, 10);
    countText_ = eng::ui::child<eng::ui::Text>(holder, "Text");
    if (button_ != nullptr)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    updateView();
    // Tickets make chests of kind 0, so only that widget converts them.
    if (kind_ == 0)
        convertTickets();
    eng::Notifications::instance().addObserver(this, kChangedNotification, [this] { updateView(); });
}

void ItemMergeChest::setBoard(LayerMergeBoard* board, eng::Node* storageButton)
{
    board_ = board;
    storageButton_ = storageButton;
}

// Works on shown counts, so a last chest stays visible while it opens. The highest kind wins: with
// shown counts of 2, 1 and 0 for kinds 1 to 3, only kind 2 appears. Kind 0 appears even at a count
// of 0, which leaves its tap to open the store.
void ItemMergeChest::updateView()
{
    if (countText_ != nullptr)
        countText_->setText("x" + std::to_string(shownCount(kind_)));
    const int c1 = shownCount(1);
    const int c2 = shownCount(2);
    const int c3 = shownCount(3);
    bool visible = false;
    switch (kind_)
    {
    case 3:
        visible = c3 >= 1;
        break;
    case 2:
        visible = c2 > 0 && c3 < 1;
        break;
    case 1:
        visible = c1 > 0 && c2 < 1 && c3 < 1;
        break;
    default:
        visible = c1 < 1 && c2 < 1 && c3 < 1 && !ItemMergeDailyReward::isAvailable();
        break;
    }
    if (root_)
        root_->setVisible(visible);
    // addChests triggers this redraw in the middle of an opening, so the timeline is reset only
    // when idle.
    if (timeline_ && !timeline_->isPlaying())
        timeline_->gotoFrameAndPause(1);
}

void ItemMergeChest::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (widget != nullptr && event == eng::ui::TouchEvent::Ended)
        open();
}

// Checks run from cheapest outcome to real opening: a disabled button means an opening is under
// way, no stored chest leads to the store, and too little room shows the tip. None of these exits
// spends a chest.
void ItemMergeChest::open()
{
    if (button_ != nullptr && !button_->isEnabled())
        return;
    if (count(kind_) < 1)
    {
        farm_popup::addOnce(parentNode_, LayerMergeStoreSeaside::create(), 0, LayerMergeStoreSeaside::kNodeName);
        return;
    }
    LayerMergeBoard* board = board_ ? board_.get() : LayerMergeBoard::instance;
    if (board == nullptr || !board->hasFreeCells(cellsNeeded(kind_)))
    {
        ItemMergeTips::showCall(LangText::getStringById(446));
        if (TutorialGuideLayer::instance != nullptr)
            TutorialGuideLayer::instance->tryShowMergeStorageGuide(storageButton_.get());
        return;
    }
    playSound("twostoryOnto_fun_readonly");
    if (timeline_)
        timeline_->play(1, 109, false);
    // Taps wait until the count has fallen, so one chest never drops twice.
    if (button_ != nullptr)
        button_->setEnabled(false);
    // A copy for the landing step, which may run as the widget is destroyed and so must not read
    // kind_.
    const int kind = kind_;
    {
        // The drop and the chest it came from reach the store together; the widgets show the
        // count falling when the opening ends.
        eng::KeyValueStore::Batch batch;
        if (kind == 3)
        {
            const int stage = MergeConfig::get(EMergeConfig::BuildV2Current);
            if (stage == 1)
            {
                board->placeRandomlyAnimated(17, 1, 0.4333f);
                board->placeRandomlyAnimated(18, 1, 0.5333f);
            }
            else
                board->placeRandomlyAnimated(stage == 2 ? 19 : eng::random::next() % 3 + 17, 1, 0.4333f);
        }
        else
            board->addRandomItems(kDrops[size_t(kind)].items, kDrops[size_t(kind)].maxLevel);
        // With 5 chests stored the offset becomes 1, so after the next line stores 4 the widgets
        // still show 5.
        holdBack(kind, -1); // the opened chest shows until the opening ends
        addChests(-1, kind);
        batch.commit();
    }
    // The count falls at 1.8 s for every kind; kind 3 holds the button disabled 0.0167 s longer.
    const float wait = kind == 3 ? 1.8167f : kOpenSeconds;
    eng::Node* timer = eng::Node::create();
    addChild(timer);
    // The timer is this widget's child: the steps below die with it, and the count shows as
    // fallen at once if the widget goes first.
    const auto landed = FlyingGrant::attach(timer, [kind] { showLanded(kind, -1); });
    timer->runAction(eng::seq(eng::delay(kOpenSeconds), eng::callFunc(landed), eng::delay(wait - kOpenSeconds),
                              eng::callFunc(
                                  [this]
                                  {
                                      if (button_ != nullptr)
                                          button_->setEnabled(true);
                                  }),
                              eng::removeSelf()));
}

void ItemMergeChest::convertTickets()
{
    // Whole chests only: 47 tickets make 3 and leave 2.
    const int chests = getTickets() / kTicketsPerChest;
    if (chests < 1)
        return;
    // The delayed step holds this reference, so the widget outlives the wait even if its parent
    // lets go of it.
    eng::Ptr<ItemMergeChest> self(this);
    runAfterDelay(
        this,
        [self, chests]
        {
            eng::Node* root = self->root_.get();
            {
                // The tickets and the chests they make reach the store together; the chests show
                // as the flying copy lands.
                eng::KeyValueStore::Batch batch;
                // Tickets are read again here, so those won during the delay survive: 32 make 2
                // chests, and if 4 more arrive, 36 - 30 leaves 6.
                eng::KeyValueStore::shared().setInt(kTicketKey, getTickets() - kTicketsPerChest * chests);
                holdBack(0, chests);
                addChests(chests, 0);
                batch.commit();
            }
            eng::ui::LayoutRoot* copy = eng::ui::LayoutLoader::load(getTableString(kTimelines[0]));
            // Without a root there is nothing to fly to, so the held-back chests show at once;
            // otherwise the offset would hide them for good.
            if (root == nullptr)
            {
                showLanded(0, chests);
                return;
            }
            copy->setScale(1.6f);
            if (eng::ui::Timeline* t = copy->runTimeline())
                t->gotoFrameAndPause(1);
            eng::Node* holder = at<eng::Node>(at<eng::Node>(copy, 170), 41);
            if (auto* text = eng::ui::child<eng::ui::Text>(holder, "Text"))
                text->setText("x" + std::to_string(chests));
            // Hidden until the show step, which comes after the sixth of a second of delay.
            copy->setVisible(false);
            root->addChild(copy, 10);
            // The copy is a child of root, so the screen point has to be converted to root's
            // coordinates.
            const eng::Vec2 start = root->toNode({float(UiTheme::screenSize) / 2.0f, 360.0f});
            copy->setPosition(start);
            const eng::Vec2 end{10.0f, 0.0f};
            // The landing step holds no widget: it may run as the copy dies with the screen.
            const auto landed = FlyingGrant::attach(copy, [chests] { showLanded(0, chests); });
            const eng::Vec2 c1 = GameItemStore::getFlyControlPointUp(start, end);
            const eng::Vec2 c2 = GameItemStore::getFlyControlPointUp(start, end);
            copy->runAction(eng::seq(eng::delay(1.0f / 6.0f),
                                     eng::callFunc([] { playSound("twostoryOnto_com_persistence"); }), eng::show(),
                                     eng::spawn(eng::curveTo(1.0f, c1, c2, end), eng::scaleTo(1.0f, 0.5f)),
                                     eng::callFunc(landed), eng::removeSelf()));
        },
        kTicketDelay);
}
