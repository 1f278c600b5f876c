/*
 * Opens the chapter select over the scene this button is in. init loads the layout, starts its
 * looping animation and connects the button to onTouch, which does the rest when a touch ends. The
 * button keeps no farm state and needs no refresh.
 */
#include "src/farm/NodeFarmMapButton.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/LayoutNames.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/farm/FarmLayerView.h"
#include "src/farm/FarmMapLayer.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace
{
constexpr int kLayout = 4194;
constexpr int kButton = 4195;
} // namespace

NodeFarmMapButton* NodeFarmMapButton::create()
{
    return eng::makeObject<NodeFarmMapButton>();
}

bool NodeFarmMapButton::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    setName("NodeFarmMapButton");
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(getTableString(kLayout));
    root->setName("FarmMapButtonRoot");
    nameLayoutRoot(this, root);
    addChild(root);
    timeline_ = root->runTimeline();
    timeline_->play(0, 220, true);
    root->setScale(1.2f);
    // The layout may lack this button; the node then still initialises, but shows no caption and
    // takes no taps.
    button_ = child<eng::ui::Button>(root, getTableString(kButton));
    // A layout without a file puts the button on the widget's own spot.
    if (button_ != nullptr && root->isAuto())
        button_->setPosition(0, 0);
    if (button_ != nullptr)
    {
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
        LangText::setLangString(child<eng::ui::Text>(button_, "Text"), LangText::getString("hit_farm.csv", 79));
    }
    return true;
}

void NodeFarmMapButton::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Runs for every touch event, before the filter, so that the feedback can follow the press as
    // well as the release.
    pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    // While the farm map has input locked the tap is heard but opens nothing.
    if (FarmMapLayer::isInputLocked())
        return;
    // Looked up at tap time, as the button may not be in a scene yet when init runs.
    eng::Node* scene = this->scene();
    // The view is added under the name tested here, which keeps repeated taps from stacking views.
    if (scene != nullptr && scene->childByName("FarmLayerView") == nullptr)
        if (FarmLayerView* view = FarmLayerView::create())
            scene->addChild(view, 0, "FarmLayerView");
}
