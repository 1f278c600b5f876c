/*
 * Loads a themed layout and shows monthly progress, claimable rewards and the VIP mark. init()
 * first restarts the quest if the month has changed, then binds the parts and draws; updateView()
 * reads everything afresh from LayerMonthlyQuest and keeps no copy.
 */
#include "src/passes/NodeMonthlyQuestIcon.h"

#include "src/core/GameConfig.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/passes/LayerMonthlyQuest.h"

#include "engine/base/Log.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"

namespace
{
// String-table entry of the VIP mark.
constexpr int kVipMark = 4060;
/// The quest screen's popup number on the map.
constexpr int kQuestLayer = 3;
} // namespace

std::string NodeMonthlyQuestIcon::layoutFile(int uiTheme)
{
    static constexpr const char* kThemed[6] = {"macro/plus_interpreter.csb", "festival/moth_binding.csb",
                                               "spirit/spli_those.csb",      "break/spli_tell.csb",
                                               "rough/each_less.csb",        "careless/each_dog.csb"};
    if (uiTheme >= 1 && uiTheme <= 6)
        return kThemed[uiTheme - 1];
    return "job/obje_dna.csb";
}

NodeMonthlyQuestIcon::NodeMonthlyQuestIcon() : NodePassIcon(kQuestLayer) {}

NodeMonthlyQuestIcon* NodeMonthlyQuestIcon::create()
{
    return eng::makeObject<NodeMonthlyQuestIcon>();
}

bool NodeMonthlyQuestIcon::init()
{
    if (!Node::init())
        return false;
    setName(typeName());
    loadLayout(layoutFile(GameConfig::ui_theme), kRootName, 1.2f);

    const bool unlocked = LayerMonthlyQuest::isUnlocked();
    // The reset comes before updateView(), so the first drawing already shows the new month. A
    // locked quest is left as it is.
    if (unlocked && LayerMonthlyQuest::getMonthIndex() != currentMonth())
    {
        ENG_LOGI("monthly quest: a new month; the quest starts again");
        LayerMonthlyQuest::reset();
    }
    setVisible(unlocked);
    bindParts();
    vipMark_ = eng::ui::child<eng::Node>(root_, getTableString(kVipMark));
    observe(LayerMonthlyQuest::kIconNotification);
    updateView();
    return true;
}

void NodeMonthlyQuestIcon::updateView()
{
    // Only the levels within the current tier are shown: if a tier had 10 levels, 23 finished
    // would show 3, and 20 would show 0.
    showProgress(LayerMonthlyQuest::getFinishedLevels() % LayerMonthlyQuest::kLevelsPerTier);
    const int count = LayerMonthlyQuest::monthlyQuestClaimableCount();
    showBadge(count, count > 0);
    (void)LayerMonthlyQuest::getMonthIndex();
    if (vipMark_)
        vipMark_->setVisible(LayerMonthlyQuest::isVip());
    if (!timeline_)
        return;
    // Frame 0 stands for idle. The loop starts at frame 1 and only from idle, so a refresh does
    // not restart a running animation; when nothing is claimable any more, the timeline is parked
    // at 0, ready to start again.
    if (count >= 1 && timeline_->currentFrame() == 0)
        timeline_->play(1, 221, true);
    else if (count < 1)
        timeline_->gotoFrameAndPause(0);
}
