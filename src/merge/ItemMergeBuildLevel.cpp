/*
 * Runs the plane production badge of one upgraded building part. A one-second tick redraws it, a
 * notification plays its show and hide frames, and a tap collects. The state that decides
 * everything is one timer slot in MergeConfig, chosen by building and upgrade; updateView and
 * collect both read it afresh, so nothing is cached here. Until setPart names the part, that slot
 * is the one of building 0, upgrade 0.
 */
#include "src/merge/ItemMergeBuildLevel.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/PopupLayout.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeBuildV2.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"

#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/RingProgress.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

using merge_ui::at;

// Any timer below 1 counts as never collected. With a timer of 5000, now 4999 yields 0 and now
// 5000 yields 10, so the second the timer names already pays.
int ItemMergeBuildLevel::yieldAt(int timer, int now)
{
    if (timer < 1)
        return kFirstYield;
    return now >= timer ? kYield : 0;
}

ItemMergeBuildLevel* ItemMergeBuildLevel::create()
{
    return eng::makeObject<ItemMergeBuildLevel>();
}

ItemMergeBuildLevel::~ItemMergeBuildLevel()
{
    // The observer's callback captures this, so it has to be gone before the node is.
    eng::Notifications::instance().removeAllObservers(this);
}

bool ItemMergeBuildLevel::init()
{
    if (!Node::init())
        return false;
    root_ = eng::ui::LayoutLoader::load(getTableString(6743));
    addChild(root_);
    timeline_ = root_->runTimeline();
    button_ = at<eng::ui::Button>(root_, 10);
    farm_popup::wire(button_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    eng::Node* panel = at<eng::Node>(root_, 41);
    ring_ = eng::ui::RingProgress::createInPlaceOf(at<eng::Sprite>(panel, 6676), 70.0f);
    if (ring_ != nullptr)
        ring_->setMidpoint({0.5f, 0.5f});
    count_ = at<eng::ui::Text>(root_, 254);
    time_ = at<eng::ui::Text>(root_, 6751);
    schedule([this](float) { updateView(); }, 1.0f, "plane_timer_tick");
    eng::Notifications::instance().addObserver(this, LayerMergeBuildV2::kPlaneShowNotification,
                                               [this] { onShowChange(); });
    return true;
}

void ItemMergeBuildLevel::setPart(int building, int upgrade)
{
    building_ = building;
    upgrade_ = upgrade;
    updateView();
}

// Computes a percentage only while the timer runs: 3600 left of 14400 gives 75. An unset or
// reached timer keeps the full ring and hides the time.
void ItemMergeBuildLevel::updateView()
{
    setVisible(!LayerMergeBuildV2::planesHidden());
    const int t = MergeConfig::get(LayerMergeBuildV2::timerSlot(building_, upgrade_));
    const int now = getGameTime();
    const int left = t - now;
    float percent = 100.0f;
    const bool running = t > 0 && left > 0;
    if (running)
    {
        // A timer further off than one period (the clock went back) shows an empty ring.
        percent = left <= kPeriod ? float(kPeriod - left) / float(kPeriod) * 100.0f : 0.0f;
        if (time_ != nullptr)
            time_->setText(formatTimeShort(left));
    }
    merge_ui::setShown(time_, running);
    if (ring_ != nullptr)
        ring_->setPercent(percent);
    if (count_ != nullptr)
        count_->setText(t > 0 ? "x10" : "x100");
    // The idle loop starts only when nothing plays. The one-shot ranges of collect and
    // onShowChange therefore reach their end, and the next tick brings the loop back.
    if (timeline_ && !timeline_->isPlaying())
        timeline_->play(0, 120, true);
}

void ItemMergeBuildLevel::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || widget->tag() != 0)
        return;
    collect();
}

int ItemMergeBuildLevel::collect()
{
    playSound("twostoryOnto_htt_zoo");
    const int slot = LayerMergeBuildV2::timerSlot(building_, upgrade_);
    const int now = getGameTime();
    // The yield must be taken from the old timer, before the slot is overwritten below.
    const int planes = yieldAt(MergeConfig::get(slot), now);
    if (planes == 0)
        return 0;
    {
        // The next timer and the planes it paid reach the store together; the flight only shows
        // them.
        eng::KeyValueStore::Batch batch;
        MergeConfig::set(slot, now + kPeriod);
        MergeConfig::change(EMergeConfig::PlaneCount, planes);
        if (!batch.commit())
        {
            // On a failed commit the config is unloaded before the redraw, and the early return
            // skips both the animation and the flight, so no planes are shown that were not
            // stored.
            ENG_LOGW("merge planes: collecting upgrade %d of building %d was not stored", upgrade_, building_);
            MergeConfig::unload();
            updateView();
            return 0;
        }
    }
    if (timeline_)
        timeline_->play(121, 141, false);
    if (LayerMergeBuildV2* owner = ownerLayer())
        owner->flyPlanes(toWorld({0, 0}), planes);
    updateView();
    return planes;
}

void ItemMergeBuildLevel::onShowChange()
{
    if (!timeline_)
        return;
    // Hiding only plays the closing frames here; the node itself is switched off by the next
    // updateView, which reads the same switch.
    if (!LayerMergeBuildV2::planesHidden())
    {
        setVisible(true);
        timeline_->play(121, 141, false);
    }
    else
        timeline_->play(141, 162, false);
}

// An owner given by setOwner wins; otherwise the parent chain is climbed. The result can be null,
// and collect then skips the flight although the planes are already stored.
LayerMergeBuildV2* ItemMergeBuildLevel::ownerLayer() const
{
    if (owner_ != nullptr)
        return owner_;
    for (eng::Node* n = parent(); n != nullptr; n = n->parent())
        if (auto* layer = dynamic_cast<LayerMergeBuildV2*>(n))
            return layer;
    return nullptr;
}
