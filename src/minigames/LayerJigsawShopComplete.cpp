/*
 * Shows what a finished dice purchase contained and grants nothing. init() takes the product code
 * from buyIndex, looks the pack up in LayerJigsawEvent and fills the layout's cells from it. The
 * single button closes the popup once: after the leave animation the solid die returns, the map
 * scene's notification is posted and the node removes itself.
 */
#include "src/core/MapScene.h"
#include "src/minigames/LayerJigsawShopComplete.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerJigsawEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

int LayerJigsawShopComplete::buyIndex = 0;

LayerJigsawShopComplete* LayerJigsawShopComplete::create()
{
    return eng::makeObject<LayerJigsawShopComplete>();
}

bool LayerJigsawShopComplete::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    // Copied so that code() keeps its answer if buyIndex is set again for a later purchase.
    code_ = buyIndex;
    // A pack without dice marks an unknown code; the popup then shows pack 87, and code() reports
    // 87 as well, not the code that came in.
    LayerJigsawEvent::Pack pack = LayerJigsawEvent::packOf(code_);
    if (pack.dice == 0)
    {
        ENG_LOGW("jigsaw shop complete: code %d shows the first pack", code_);
        code_ = 87;
        pack = LayerJigsawEvent::packOf(code_);
    }
    const PopupParts parts = openEventPopup(this, "jigsaw/jigsaw_shop_complete.csb", kRootName, 0, 20);
    timeline_ = parts.timeline;
    LangText::setLangString(child<eng::ui::Text>(parts.root, "text"), LangText::getText("hit_flower_sale.csv", 4));
    button_ = child<eng::ui::Button>(parts.root, "ok");
    button_->setTag(0);
    UiTheme::updateButton85Theme(button_);
    LangText::setLangStringById(button_->title(), 48);
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    // Cells: the coins, the items, the dice.
    int slot = 0;
    // slot moves on with each call, even when no cell could be made, and that holder then stays
    // empty. Items of kind None never get here and use up no holder: coins and two items fill
    // item_0 to item_2.
    auto addCell = [&](GameItem item, int count)
    {
        eng::Node* at = child<eng::Node>(parts.root, "item_" + std::to_string(slot++));
        at->setScale(0.8f);
        if (eng::Node* cell = GameItemStore::createRewardCell(item, count, 0, true, false, 1.0f))
            at->addChild(cell);
    };
    addCell(GameItem::Coins, pack.coins);
    for (const Item& item : pack.items)
        if (item.item != GameItem::None)
            addCell(item.item, item.count);
    diceLabel_ = child<eng::ui::Text>(parts.root, "dice_label");
    diceLabel_->setText(pack.label);
    // Over the jigsaw layer the solid die gives way to the flat picture while this popup is up.
    LayerJigsawEvent::showFlatDie();
    return true;
}

void LayerJigsawShopComplete::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    if (timeline_)
        timeline_->play(80, 100, false);
    // removeSelf() stays last, so the die and the notification are dealt with while this node is
    // still in the scene.
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           []
                           {
                               LayerJigsawEvent::showSolidDie();
                               eng::Notifications::instance().post(MapScene::kCheckShowLayerNotification);
                           }),
                       eng::removeSelf()));
}
