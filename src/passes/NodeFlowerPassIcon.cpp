#include "src/passes/NodeFlowerPassIcon.h"

#include "src/cardgame/LevelData.h"
#include "src/cardgame/SceneMain.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/passes/LayerFlowerPass.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Skeleton.h"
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
constexpr int kGlow = 4042;
constexpr int kProgressBar = 4006;
constexpr int kProgressText = 4005;
/// The pass screen's popup number on the map.
constexpr int kPassLayer = 0;
} // namespace

std::string NodeFlowerPassIcon::layoutFile(int uiTheme)
{
    static constexpr const char* kThemed[6] = {"macro/plus_right.csb",     "festival/moth_classroom.csb",
                                               "spirit/spli_snapshot.csb", "break/spli_dustbin.csb",
                                               "rough/each_tofu.csb",      "careless/each_washroom.csb"};
    if (uiTheme >= 1 && uiTheme <= 6)
        return kThemed[uiTheme - 1];
    return "turkey/begi_pumpkin.csb";
}

NodeFlowerPassIcon* NodeFlowerPassIcon::create()
{
    return eng::makeObject<NodeFlowerPassIcon>();
}

NodeFlowerPassIcon::~NodeFlowerPassIcon()
{
    eng::Notifications::instance().removeAllObservers(this);
}

bool NodeFlowerPassIcon::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    setName(typeName());
    root_ = eng::ui::LayoutLoader::load(layoutFile(GameConfig::ui_theme));
    root_->setName(kRootName);
    root_->setScale(1.1f);
    addChild(root_);
    setVisible(LevelData::level() > 35);
    timeline_ = root_->runTimeline();
    timeline_->gotoFrameAndPause(0);

    button_ = child<eng::ui::Button>(root_, getTableString(kButton));
    if (button_)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    badge_ = child<eng::Node>(root_, getTableString(kBadge));
    badgeText_ = child<eng::ui::Text>(badge_, "Text");
    if (eng::Node* glow = child<eng::Node>(root_, getTableString(kGlow)))
    {
        eng::Skeleton* light = eng::Skeleton::create("ear_rule/ear_part/Cross_light_icon/Cross_light_icon.skel",
                                                     "ear_rule/ear_part/Cross_light_icon/Cross_light_icon.atlas");
        light->setAnimation(0, "animation", true);
        light->setScale(0.9f);
        glow->addChild(light, 0, "light");
    }
    progressBar_ = child<eng::ui::ProgressBar>(root_, getTableString(kProgressBar));
    progressText_ = child<eng::ui::Text>(root_, getTableString(kProgressText));
    eng::Notifications::instance().addObserver(this, LayerFlowerPass::kIconNotification,
                                               [this] { onUpdateNotification(); });
    updateView();
    return true;
}

void NodeFlowerPassIcon::updateView()
{
    const bool over = LayerFlowerPass::checkShowClaimForm();
    const int p = over ? 10 : LayerFlowerPass::groupProgress(LevelData::level());
    if (progressText_)
    {
        if (over)
            LangText::setLangStringById(progressText_, 142);
        else
            progressText_->setText(std::to_string(p) + "/10");
    }
    if (badgeText_)
        badgeText_->setText(std::to_string(LayerFlowerPass::flowerPassClaimableCount()));
    if (progressBar_)
        progressBar_->setPercent(float(p) / 10.0f * 100.0f);
    if (badge_)
        badge_->setVisible(LayerFlowerPass::hasUnclaimedRewards(false));
}

void NodeFlowerPassIcon::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    pressFeedback(widget, event);
    if (widget == nullptr || event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    SceneMain::showStartPopup(kPassLayer);
}
