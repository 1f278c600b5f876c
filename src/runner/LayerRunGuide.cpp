/*
 * Keeps the tap, hold and swipe progress in the shared key-value store and drives the overlay that
 * displays it. The static methods work without an overlay, so the counts can grow before one
 * exists. An overlay copies its kind from the static type in init(), so type must be set before
 * create(). After that updateView() redraws from the stored values and closes the overlay once its
 * control is learned.
 */
#include "src/runner/LayerRunGuide.h"

#include "src/core/GameUtils.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/runner/RunNames.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"

#include <string>

namespace
{
eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}
} // namespace

void LayerRunGuide::addTaps(int n)
{
    store().setInt("run_tap_count", tapCount() + n);
}

int LayerRunGuide::tapCount()
{
    return store().getInt("run_tap_count", 0);
}

bool LayerRunGuide::isTapGuideDone()
{
    // A count of 2 is not done yet, 3 is.
    return tapCount() > 2;
}

void LayerRunGuide::addHolds(int n)
{
    store().setInt("run_hold_count", holdCount() + n);
}

int LayerRunGuide::holdCount()
{
    return store().getInt("run_hold_count", 0);
}

bool LayerRunGuide::isHoldGuideDone()
{
    return holdCount() > 2;
}

void LayerRunGuide::setSwipeLearned()
{
    store().setBool("run_guide_swip", true);
    // A repeated call stores a newer time and so pushes the hold guide back.
    store().setInt("swip_finish_time", getGameTime());
}

bool LayerRunGuide::isSwipeLearned()
{
    return store().getBool("run_guide_swip", false);
}

bool LayerRunGuide::isHoldGuideDue()
{
    const int learnedAt = store().getInt("swip_finish_time", 0);
    // A learnedAt of 0 means no swipe time is stored. With a swipe at time 100, 101 is still too
    // early and 102 is due.
    return tapCount() > 2 && isSwipeLearned() && learnedAt != 0 && holdCount() <= 2 && getGameTime() - learnedAt > 1;
}

LayerRunGuide* LayerRunGuide::create()
{
    return eng::makeObject<LayerRunGuide>();
}

bool LayerRunGuide::init()
{
    if (!Node::init())
        return false;
    kind_ = type;
    const int entry = kind_ == 0   ? run_names::kGuideTapLayout
                      : kind_ == 1 ? run_names::kGuideSwipeLayout
                                   : run_names::kGuideHoldLayout;
    eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(run_names::name(entry));
    layout->setName("LayerRunGuideRoot");
    layout->setPositionX(float(UiTheme::layoutOffsetX()));
    addChild(layout);
    timeline_ = layout->runTimeline();
    timeline_->play(0, 20, false);
    // The swipe guide looks up no marks, so its entries stay null.
    if (kind_ != 1)
        for (int i = 0; i < 3; ++i)
            marks_[size_t(i)] =
                eng::ui::child<eng::Node>(layout, run_names::name(run_names::kGuideMark) + std::to_string(i + 1));
    // Comes last because it may call close() at once, which needs timeline_.
    updateView();
    return true;
}

void LayerRunGuide::updateView()
{
    if (closing_)
        return;
    if (kind_ == 1)
    {
        if (isSwipeLearned())
            close();
        return;
    }
    const int count = kind_ == 0 ? tapCount() : holdCount();
    // A count of 2 shows the first two marks and hides the third.
    for (int i = 0; i < 3; ++i)
        if (marks_[size_t(i)])
            marks_[size_t(i)]->setVisible(count > i);
    if (count > 2)
        close();
}

void LayerRunGuide::close()
{
    // Set first, so later updateView() calls return early and cannot close twice.
    closing_ = true;
    closePopupLayout(this, timeline_.get(), false);
}
