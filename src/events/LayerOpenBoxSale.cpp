/*
 * Presents the sale pack and asks the Java side to start the purchase. init fills the texts,
 * places the same four entries in both groups and gives the buttons tags 1 for buy and 0 for
 * close. onButton acts on the tag: buying leaves the popup as it is, closing plays the last frames
 * and removes it.
 */
#include "src/events/LayerOpenBoxSale.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using B = LayerOpenBoxEvent;
}

LayerOpenBoxSale* LayerOpenBoxSale::create()
{
    return eng::makeObject<LayerOpenBoxSale>();
}

bool LayerOpenBoxSale::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), "OpenBoxSaleRoot", 0, 37);
    timeline_ = parts.timeline;
    // The opening ends at frame 37, which is 0.6167 s at 60 frames a second; the loop then runs
    // from frame 40.
    loopFramesAfter(this, timeline_.get(), 40, 180, 0.6166667f);
    showTitlePair(parts.root, "title_picture", "title", LangText::getString(B::kTextFile, 24));
    LangText::setLangString(child<eng::ui::Text>(parts.root, "description"), LangText::getString(B::kTextFile, 25));
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "price_1"), 416);
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "price_2"), 322);
    for (int group = 1; group <= 2; ++group)
    {
        eng::Node* g = child<eng::Node>(parts.root, "Item_" + std::to_string(group));
        for (int k = 0; k < 4; ++k)
        {
            eng::Node* slot = child<eng::Node>(g, "slot_" + std::to_string(k + 1));
            // A new icon is made for each group, since a node can have only one parent.
            eng::Node* icon = GameItemStore::getNode(B::saleRewardItems[k], B::saleRewardItemsCounts[k], 12, false);
            // An entry without an icon leaves its slot empty.
            if (!icon)
                continue;
            icon->setScale(0.55f);
            // The count text is enlarged inside the shrunken icon, ending at 0.55 * 1.08, about
            // 0.59 of its own size.
            if (eng::Node* text = icon->seekByName("Text"))
                text->setScale(1.08f);
            slot->addChild(icon);
        }
    }
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::ui::Button* close = child<eng::ui::Button>(parts.root, getTableString(50));
    close->setTag(0);
    close->setTouchCallback(handler);
    eng::ui::Button* buy = child<eng::ui::Button>(parts.root, "buy");
    buy->setTag(1);
    buy->setTouchCallback(handler);
    return true;
}

void LayerOpenBoxSale::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !widget->isEnabled())
        return;
    playSound("twostoryOnto_thi_tall");
    playSound("twostoryOnto_htt_zoo");
    if (widget->tag() == 1)
    {
        sendJavaMessage(B::kSaleMessage);
        return;
    }
    // Stops a second press of close from queuing another removal.
    widget->setEnabled(false);
    if (timeline_)
        timeline_->play(180, 205, false);
    // Frames 180 to 205 take 25 / 60 = 0.4167 s, so the node goes as they end. Without a timeline
    // it still leaves after the same wait.
    runAction(eng::seq(eng::delay(0.4166667f), eng::removeSelf()));
}
