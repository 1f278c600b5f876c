/*
 * Sells three dice packs from a popup over the jigsaw event; a press on a pack only sends a
 * message with its product code. init() swaps the event's solid die for the flat one and wires
 * every button to onButton() by tag. Closing sets closing_, plays the leave part of the timeline
 * and brings the solid die back just before the node removes itself.
 */
#include "src/minigames/LayerJigsawShop.h"

#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerJigsawEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

LayerJigsawShop* LayerJigsawShop::create()
{
    return eng::makeObject<LayerJigsawShop>();
}

bool LayerJigsawShop::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    LayerJigsawEvent::showFlatDie();
    const char* file = "hit_flower_sale.csv";
    const PopupParts parts = openEventPopup(this, "jigsaw/jigsaw_shop.csb", kRootName, 0, 20);
    timeline_ = parts.timeline;
    showEventTitle(parts.root, LangText::getText(file, 6));
    // The tag is both the index into buttons_ and the choice in onButton(), so it has to stay
    // within 0..3.
    auto wire = [this](eng::ui::Button* button, int tag)
    {
        button->setTag(tag);
        button->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
        buttons_[size_t(tag)] = button;
    };
    eng::ui::Button* close = child<eng::ui::Button>(parts.root, "close");
    UiTheme::updateButtonCloseTheme(close);
    wire(close, 0);
    for (int pack = 0; pack < 3; ++pack)
    {
        eng::Node* row = child<eng::Node>(parts.root, "pack_" + std::to_string(pack));
        LangText::setLangString(child<eng::ui::Text>(row, "text"), LangText::getText(file, 13));
        wire(child<eng::ui::Button>(row, "buy"), pack + 1);
    }
    return true;
}

void LayerJigsawShop::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    const int tag = widget->tag();
    if (tag >= 1 && tag <= 3)
    {
        // The shop stays open; the purchase poll pays the pack when it arrives.
        playSound("twostoryOnto_htt_zoo");
        // Tags 1..3 become codes 87..89: the middle row, pack_1, has tag 2 and sends 88.
        sendJavaMessage(tag + 86);
        return;
    }
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    if (timeline_)
        timeline_->play(80, 100, false);
    runAction(
        eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc([] { LayerJigsawEvent::showSolidDie(); }), eng::removeSelf()));
}
