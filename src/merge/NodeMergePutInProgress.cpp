/*
 * Shows how far a merge item has been fed, as one percentage over all the entries it needs. init
 * loads the layout and finds the bar, setItem stores the item pointer and refreshes at once, and
 * updateView is called again after the item's counts change. A rise over the last shown value is
 * animated, and the node removes itself once such a run ends at 100.
 */
#include "src/merge/NodeMergePutInProgress.h"

#include "src/core/StringTable.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/actions/Actions.h"
#include "engine/ui/FillTo.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Timeline.h"

NodeMergePutInProgress* NodeMergePutInProgress::create()
{
    return eng::makeObject<NodeMergePutInProgress>();
}

bool NodeMergePutInProgress::init()
{
    if (!Node::init())
        return false;
    root_ = eng::ui::LayoutLoader::load(getTableString(7029));
    addChild(root_);
    timeline_ = root_->runTimeline();
    if (timeline_)
        timeline_->gotoFrameAndPause(0);
    bar_ = eng::ui::child<eng::ui::ProgressBar>(root_, getTableString(56));
    return true;
}

void NodeMergePutInProgress::setItem(NodeMergeItem* item)
{
    progressItem_ = item;
    updateView();
}

void NodeMergePutInProgress::updateView()
{
    if (progressItem_ == nullptr || bar_ == nullptr)
        return;
    const MergePutInData* record = NodeMergeItem::getPutInData(progressItem_->type(), progressItem_->level());
    if (record == nullptr)
        return;
    int have = 0, need = 0;
    for (int i = 0; i < record->count; ++i)
    {
        have += progressItem_->putInCount(i);
        need += record->entries[size_t(i)].need;
    }
    // This also keeps the division below from dividing by zero.
    if (need < 1)
        return;
    // The sums are divided, not the single entries: 3 put in of 5 needed gives 60. The cast cuts
    // the fraction, so 2 of 3 shows 66.
    const int percent = int(float(have) * 100.0f / float(need));
    // -1 means nothing has been shown yet. The first value, and one that is equal or lower, is set
    // directly; a rise such as 40 to 60 is animated.
    if (lastPercent_ == -1 || lastPercent_ >= percent)
        bar_->setPercent(float(percent));
    else
    {
        if (timeline_)
            timeline_->play(0, 50, false);
        // The callback holds a reference, so the node still exists when the fill ends, even if its
        // parent has let go of it.
        eng::Ptr<NodeMergePutInProgress> keep(this);
        // Ends a fill still under way, so that two of them don't move the bar at the same time.
        bar_->stopAllActions();
        bar_->runAction(eng::seq(eng::ui::fillTo(0.8333f, float(percent)), eng::callFunc(
                                                                               [keep, percent]
                                                                               {
                                                                                   if (percent >= 100)
                                                                                       keep->removeFromParent();
                                                                               })));
    }
    lastPercent_ = percent;
}
