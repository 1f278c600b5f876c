#include "src/passes/NodeMonthlyQuestIcon.h"

#include "src/cardgame/LevelData.h"
#include "src/cardgame/SceneMain.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/passes/LayerMonthlyQuest.h"

#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
// String-table entries of the icon.
constexpr int kButton = 10;
constexpr int kBadge = 4041;
constexpr int kProgressBar = 4006;
constexpr int kProgressText = 4005;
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

NodeMonthlyQuestIcon* NodeMonthlyQuestIcon::create()
{
    return eng::makeObject<NodeMonthlyQuestIcon>();
}

NodeMonthlyQuestIcon::~NodeMonthlyQuestIcon()
{
    eng::Notifications::instance().removeAllObservers(this);
}

bool NodeMonthlyQuestIcon::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    setName(typeName());
    root_ = eng::ui::LayoutLoader::load(layoutFile(GameConfig::ui_theme));
    root_->setName(kRootName);
    root_->setScale(1.2f);
    addChild(root_);

    const bool unlocked = LayerMonthlyQuest::isUnlocked();
    if (unlocked && LayerMonthlyQuest::getMonthIndex() != currentMonth())
    {
        ENG_LOGI("monthly quest: a new month; the quest starts again");
        LayerMonthlyQuest::reset();
    }
    setVisible(unlocked);
    timeline_ = root_->runTimeline();
    timeline_->gotoFrameAndPause(0);

    button_ = child<eng::ui::Button>(root_, getTableString(kButton));
    if (button_)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    badge_ = child<eng::Node>(root_, getTableString(kBadge));
    badgeText_ = child<eng::ui::Text>(badge_, "Text");
    progressBar_ = child<eng::ui::ProgressBar>(root_, getTableString(kProgressBar));
    progressText_ = child<eng::ui::Text>(root_, getTableString(kProgressText));
    vipMark_ = child<eng::Node>(root_, getTableString(kVipMark));
    eng::Notifications::instance().addObserver(this, LayerMonthlyQuest::kIconNotification,
                                               [this] { onUpdateNotification(); });
    updateView();
    return true;
}

void NodeMonthlyQuestIcon::updateView()
{
    const int inTier = LayerMonthlyQuest::getFinishedLevels() % LayerMonthlyQuest::kLevelsPerTier;
    if (progressBar_)
        progressBar_->setPercent(float(inTier) / 10.0f * 100.0f);
    if (progressText_)
        progressText_->setText(std::to_string(inTier) + "/10");
    const int count = LayerMonthlyQuest::monthlyQuestClaimableCount();
    if (badgeText_)
        badgeText_->setText(std::to_string(count));
    if (badge_)
        badge_->setVisible(count > 0);
    (void)LayerMonthlyQuest::getMonthIndex();
    if (vipMark_)
        vipMark_->setVisible(LayerMonthlyQuest::isVip());
    if (!timeline_)
        return;
    if (count >= 1 && timeline_->currentFrame() == 0)
        timeline_->play(1, 221, true);
    else if (count < 1)
        timeline_->gotoFrameAndPause(0);
}

void NodeMonthlyQuestIcon::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    pressFeedback(widget, event);
    if (widget == nullptr || event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    SceneMain::showStartPopup(kQuestLayer);
}
