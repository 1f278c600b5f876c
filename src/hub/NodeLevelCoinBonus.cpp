/*
 * Ties a HUD node of the map to the bonus's remaining time: setNodes wires the button and the
 * label once and starts a one-second schedule, refresh shows or hides the node, and a tap adds the
 * information popup to the running scene.
 */
#include "src/hub/NodeLevelCoinBonus.h"

#include "src/cardgame/LayerLevelComment.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/HudButtonSupport.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

NodeLevelCoinBonus* NodeLevelCoinBonus::create()
{
    return eng::makeObject<NodeLevelCoinBonus>();
}

void NodeLevelCoinBonus::setNodes(eng::Node* parent, eng::Node* hud)
{
    // With either node missing it returns before addChild, so nothing is attached and no timer
    // starts.
    if (!parent || !hud)
        return;
    setName(kName);
    parent->addChild(this);
    hud_ = hud;
    button_ = hud::bindButton(hud, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    time_ = eng::ui::child<eng::ui::Text>(hud, getTableString(hud::kTimeEntry));
    UiTheme::updateCountTextTheme(time_);
    refresh();
    schedule([this](float) { refresh(); }, 1.0f, "level_coin_bonus_refresh");
}

void NodeLevelCoinBonus::refresh()
{
    const int left = GameItemStore::getUnlimitedBoosterTimeLeft(GameItem::LevelCoinBonusTime);
    if (hud_)
        hud_->setVisible(left >= 1);
    // At zero the label keeps its old text, since the node is hidden by then.
    if (left >= 1 && time_)
        time_->setText(formatTimeShort(left));
}

void NodeLevelCoinBonus::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!hud::hudPress(widget, event, true))
        return;
    eng::Node* host = eng::Stage::instance().runningScene();
    // The name test stops a second popup.
    if (!host || host->childByName(LayerLevelComment::kNodeName))
        return;
    if (LayerLevelComment* popup = LayerLevelComment::create())
        host->addChild(popup, 0, LayerLevelComment::kNodeName);
}
