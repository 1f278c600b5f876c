/*
 * Shows the popup for coins that a roll has already paid and plays their flight when its button is
 * pressed. Opening it switches the event layer to the flat die, and the button's sequence brings
 * the solid die back before the popup removes itself. The model is not changed here, so leaving
 * without the flight costs the player nothing.
 */
#include "src/minigames/LayerJigsawConvert.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerJigsawEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

LayerJigsawConvert* LayerJigsawConvert::create()
{
    return eng::makeObject<LayerJigsawConvert>();
}

bool LayerJigsawConvert::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    LayerJigsawEvent::showFlatDie();
    const char* file = "hit_flower_sale.csv";
    const PopupParts parts = openEventPopup(this, "jigsaw/jigsaw_convert.csb", kRootName, 0, 20);
    timeline_ = parts.timeline;
    showEventTitle(parts.root, LangText::getText(file, 6));
    LangText::setLangString(child<eng::ui::Text>(parts.root, "text"), LangText::getText(file, 20));
    button_ = child<eng::ui::Button>(parts.root, "ok");
    button_->setTag(0);
    UiTheme::updateButton85Theme(button_);
    LangText::setLangString(button_->title(), LangText::getText(file, 10));
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerJigsawConvert::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // After the first accepted press further touches are dropped, so the coins fly only once.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    // Without a timeline the closing animation is skipped, but the flight and the removal still
    // run.
    if (timeline_)
        timeline_->play(80, 100, false);
    // The roll wrote the coins; the flight only shows them.
    const float x = (eng::Stage::instance().designSize().width - 1280) / 2 + 640;
    flyShownCoins(this, toNode({x, 360}), toNode(LayerJigsawEvent::kRewardTarget));
    runAction(
        eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc([] { LayerJigsawEvent::showSolidDie(); }), eng::removeSelf()));
}
