/*
 * Shows the run's progress and banana count by polling two static values, LayerRunWorld::progress
 * and bananaCount, on each update, so code that changes them needs no call into the HUD. init()
 * binds the layout's widgets once and schedules the updates, and update() then just calls
 * updateView(). A tap on the settings button pushes a pause scene over the run, which stays on the
 * stage below it.
 */
#include "src/runner/LayerRunHud.h"

#include "src/core/UiTheme.h"
#include "src/core/PopupLayout.h"
#include "src/runner/LayerRunSetting.h"
#include "src/runner/LayerRunWorld.h"
#include "src/runner/ScenePause.h"
#include "src/runner/RunNames.h"

#include "engine/scene/RenderTarget.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <string>

LayerRunHud* LayerRunHud::create()
{
    return eng::makeObject<LayerRunHud>();
}

bool LayerRunHud::init()
{
    if (!Node::init())
        return false;
    eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(run_names::name(run_names::kHudLayout));
    layout->setName("LayerRunHudRoot");
    layout->setPositionX(float(UiTheme::layoutOffsetX()));
    addChild(layout);
    bar_ = eng::ui::child<eng::ui::ProgressBar>(layout, "ProgressBar");
    marker_ = eng::ui::child<eng::Node>(layout, "ProgressMarker");
    const float offset = float(UiTheme::layoutOffsetX());
    eng::Node* left = eng::ui::child<eng::Node>(layout, "LeftGroup");
    // Cancels the layout's own shift, so the group keeps its designed x, while the settings button
    // below moves by the offset twice in all.
    left->setPositionX(left->positionX() - offset);
    bananas_ = eng::ui::child<eng::ui::Text>(left, "BananaText");
    settings_ = eng::ui::child<eng::ui::Button>(layout, "Settings");
    settings_->setTag(1);
    settings_->setPositionX(settings_->positionX() + offset);
    eng::ui::Button* second = eng::ui::child<eng::ui::Button>(layout, "Button0");
    // Tag 0 gets the touch feedback but no action in onButtonTouch().
    second->setTag(0);
    for (eng::ui::Button* b : {settings_, second})
        b->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    updateView();
    scheduleUpdate();
    return true;
}

void LayerRunHud::updateView()
{
    const float progress = LayerRunWorld::progress;
    if (bar_)
        bar_->setPercent(progress * 100);
    // Progress 0 puts the marker at 12.7, 0.5 at 110.7 and 1 at 208.7.
    if (marker_)
        marker_->setPositionX(progress * 196 + 12.7f);
    if (bananas_)
        bananas_->setText("x" + std::to_string(bananaCount));
}

void LayerRunHud::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || sender->tag() != 1)
        return;
    eng::Stage& stage = eng::Stage::instance();
    if (stage.runningScene() != scene())
        return; // already paused
    // Created before the snapshot and the push, so a failure here leaves the run going.
    LayerRunSetting* setting = LayerRunSetting::create();
    if (!setting)
        return;
    eng::Ptr<eng::RenderTexture> snapshot = ScenePause::snapshot(scene());
    stage.pushScene(ScenePause::createScene(snapshot.get(), setting));
}
