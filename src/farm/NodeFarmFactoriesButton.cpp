/*
 * Opens the factories list from the map and keeps the badge for finished products current. init
 * prepares the farm data and the level-up handler before it builds the layout, then refreshes once
 * and schedules a one-second tick. Each refresh sets the visibility, text and badge anew from
 * FarmData and FarmLayerFactories, so no state of its own can fall behind.
 */
#include "src/farm/NodeFarmFactoriesButton.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/LayoutNames.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/farm/FarmData.h"
#include "src/farm/FarmLayerFactories.h"
#include "src/farm/FarmLayerLevelUp.h"
#include "src/farm/FarmMapLayer.h"
#include "src/core/FarmPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace
{
constexpr const char* kTextFile = "hit_farm.csv";
constexpr int kLayout = 4203;
constexpr const char* kTick = "factories_button_tick";
} // namespace

NodeFarmFactoriesButton* NodeFarmFactoriesButton::create()
{
    return eng::makeObject<NodeFarmFactoriesButton>();
}

bool NodeFarmFactoriesButton::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    setName("NodeFarmFactoriesButton");
    // Comes before updateView below, which already asks FarmData whether factory 0 is built.
    FarmData::setupInitialData();
    FarmLayerLevelUp::installLevelUpHandler();

    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(getTableString(kLayout));
    nameLayoutRoot(this, root);
    addChild(root);
    timeline_ = root->runTimeline();
    timeline_->play(0, 240, true);
    button_ = child<eng::ui::Button>(root, "Button");
    if (button_ != nullptr)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    label_ = child<eng::ui::Text>(button_, "Text");
    badge_ = child<eng::Node>(root, "Badge");
    updateView();
    schedule([this](float) { updateView(); }, 1.0f, kTick);
    return true;
}

NodeFarmFactoriesButton::~NodeFarmFactoriesButton()
{
    // The tick's callback captures this, so it is taken off under the same key it was scheduled
    // with.
    unschedule(kTick);
}

void NodeFarmFactoriesButton::updateView()
{
    setVisible(FarmData::isFactoryBuilt(FarmFactoryType(0)));
    LangText::setLangString(label_, LangText::getString(kTextFile, 3));
    // Called even when the layout has no badge: the call also moves finished products, so it must
    // not slip inside the null test below.
    const bool any = FarmLayerFactories::checkPlus();
    if (badge_ != nullptr)
        badge_->setVisible(any);
}

void NodeFarmFactoriesButton::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Without a widget there is nothing to give feedback on, and the tap is dropped before any
    // sound or popup.
    if (!widget)
        return;
    pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    // The list is attached to the map scene, so without one the tap ends after its sound.
    if (FarmMapLayer::isInputLocked() || MapScene::instance == nullptr)
        return;
    if (FarmLayerFactories* list = FarmLayerFactories::create())
        farm_popup::addOnce(MapScene::instance, list, 0, FarmLayerFactories::kNodeName);
}
