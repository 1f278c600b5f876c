/*
 * Shows how far a house's collection has come and hands out its completion once. collectVillaCom
 * leads to an animated refresh, which moves the bar and, at the target, stores the next step and
 * schedules the reward. The plain refresh used for binding and redrawing never advances the step.
 * Progress and step live in the key-value store, so each refresh reads them anew.
 */
#include "src/core/NodeVillaCollect.h"

#include "src/core/HudButtonSupport.h"
#include "src/core/StringTable.h"
#include "src/core/VillaBase.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

bool NodeVillaCollect::bShowVillaGift = false;

namespace
{

// The collect steps taken in a house.
std::string villaCollectTimesKey(int furniture)
{
    return "villaCollectTimes_" + std::to_string(furniture);
}

} // namespace
std::function<void(int)> NodeVillaCollect::openCollectReward;

// Houses have a single step, so house 0 gives 24 at step 0 and -1 from step 1 on; refresh hides
// the item on -1.
int NodeVillaCollect::targetOf(int furniture, int step)
{
    if (furniture < 0 || furniture >= kHouses || step != 0)
        return -1;
    return kTargets[furniture];
}

int NodeVillaCollect::progressOf(int furniture)
{
    return std::max(0, eng::KeyValueStore::shared().getInt(VillaBase::furnitureKey(furniture), 0));
}

int NodeVillaCollect::stepOf(int furniture)
{
    const int step = eng::KeyValueStore::shared().getInt(villaCollectTimesKey(furniture), 0);
    if (step < 0)
    {
        ENG_LOGW("NodeVillaCollect: stored collect step %d of house %d is negative; read as 0", step, furniture);
        return 0;
    }
    return step;
}

NodeVillaCollect* NodeVillaCollect::create()
{
    return eng::makeObject<NodeVillaCollect>();
}

void NodeVillaCollect::setNodes(eng::Node* parent, int furniture, eng::Node* hud)
{
    if (!parent || !hud)
        return;
    parent->addChild(this);
    hud_ = hud;
    furniture_ = furniture;
    button_ = hud::bindButton(hud, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    label_ = button_ ? eng::ui::child<eng::ui::Text>(button_, "Text") : nullptr;
    bar_ = eng::ui::child<eng::ui::ProgressBar>(hud, getTableString(kBarEntry));
    refresh(false);
}

void NodeVillaCollect::refresh(bool animated)
{
    const int target = targetOf(furniture_, stepOf(furniture_));
    if (hud_)
        hud_->setVisible(target > 0);
    if (target <= 0)
        return;
    const int progress = progressOf(furniture_);
    if (label_)
        label_->setText(std::to_string(progress) + "/" + std::to_string(target));
    // Capped at 100: 12 of 24 gives 50, and 30 of 24 gives 100 while the label still reads
    // "30/24".
    const float percent = std::min(100.0f, 100.0f * float(progress) / float(target));
    if (bar_)
    {
        // Ends an animation still under way, whose remaining steps would otherwise overwrite the
        // new value.
        bar_->stopAllActions();
        if (!animated)
        {
            bar_->setPercent(percent);
        }
        else
        {
            // The bar moves to the new value over 0.3 s in frame steps.
            const float from = bar_->percent();
            eng::ui::ProgressBar* bar = bar_;
            constexpr int kSteps = 18;
            std::vector<eng::Ptr<eng::Action>> steps;
            // Each step waits 1/60 s and then sets its share of the way. From 50 to 68 the bar
            // gains 1 per step and reaches 68 at i = 18.
            for (int i = 1; i <= kSteps; ++i)
            {
                const float value = from + (percent - from) * float(i) / kSteps;
                steps.push_back(eng::delay(0.3f / kSteps));
                steps.push_back(eng::callFunc([bar, value] { bar->setPercent(value); }));
            }
            bar_->runAction(eng::sequence(std::move(steps)).get());
        }
    }
    if (!animated || progress < target)
        return;

    // Stored before the delays, so the completion is kept if the node goes away meanwhile. A
    // further animated refresh then finds target -1 and returns early, which prevents a second
    // reward.
    eng::KeyValueStore::shared().setInt(villaCollectTimesKey(furniture_), stepOf(furniture_) + 1);
    const bool giftDue = furniture_ >= 0 && furniture_ <= 3;
    const int furniture = furniture_;
    // The first 0.5 s lets the 0.3 s bar movement finish; the plain refresh then sees the new step
    // and hides the item. The reward follows 2.9 s after the start for houses 0 to 3, and after
    // 1.5 s for house 4, which sets no gift flag.
    runAction(eng::seq(eng::delay(0.5f), eng::callFunc([this] { refresh(false); }), eng::delay(giftDue ? 2.4f : 1.0f),
                       eng::callFunc(
                           [giftDue, furniture]
                           {
                               if (giftDue)
                                   bShowVillaGift = true;
                               // Calling an empty std::function throws, so an unset handler is
                               // skipped.
                               if (openCollectReward)
                                   openCollectReward(furniture);
                           })));
}

void NodeVillaCollect::collectVillaCom(float x, float y)
{
    runAction(eng::seq(eng::delay(1.3f), eng::callFunc([this] { refresh(true); })));
}

void NodeVillaCollect::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (hud::hudPress(widget, event, true))
        eng::Notifications::instance().post("show_villa_view");
}
