/*
 * Shows what the last roll paid and starts the visible part of that payout when the player
 * confirms. init turns LayerJigsawEvent::lastRoll into one item and count; the button then either
 * lets the event layer land its piece or flies the item to the reward target. The popup stays
 * alive until that show is over, then brings back the solid die and opens the shop if no dice
 * remain.
 */
#include "src/minigames/LayerJigsawReward.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerJigsawEvent.h"
#include "src/minigames/LayerJigsawShop.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace
{
using Jigsaw = LayerJigsawEvent;
} // namespace

LayerJigsawReward* LayerJigsawReward::create()
{
    return eng::makeObject<LayerJigsawReward>();
}

bool LayerJigsawReward::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    // The payout was written with the roll; this shows it. A piece face on a complete picture
    // paid coins and shows as the coins face.
    const Jigsaw::Roll& roll = Jigsaw::lastRoll;
    // A piece comes first, then an item; a roll with neither is shown as kFaceCoins coins.
    if (roll.piece >= 0)
        payout_ = {GameItem::JigsawPiece, 1};
    else if (roll.payout.item != GameItem::None)
        payout_ = roll.payout;
    else
        payout_ = {GameItem::Coins, Jigsaw::kFaceCoins};
    // Must come before showFlatDie, which picks the flat picture by rewardIndex.
    if (payout_.item == GameItem::Coins)
        Jigsaw::rewardIndex = Jigsaw::kCoinsFace;
    LayerJigsawEvent::showFlatDie();
    const PopupParts parts = openEventPopup(this, kLayout, kRootName, 0, 35);
    timeline_ = parts.timeline;
    showEventTitle(parts.root, LangText::getText("hit_flower_sale.csv", 11));
    button_ = child<eng::ui::Button>(parts.root, "ok");
    button_->setTag(0);
    UiTheme::updateButton85Theme(button_);
    LangText::setLangString(button_->title(), LangText::getText("hit_flower_sale.csv", 10));
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    cell_ = child<eng::Node>(parts.root, "cell");
    if (eng::Node* shown = GameItemStore::createRewardCell(payout_.item, payout_.count, 0, true, false, 1.0f))
        cell_->addChild(shown);
    return true;
}

void LayerJigsawReward::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    if (timeline_)
        timeline_->play(80, 100, false);
    wait_ = 1.0f / 3.0f;
    Jigsaw* layer = nullptr;
    // The event layer is a sibling, so it is found by name under the shared parent; if it is gone,
    // the popup just closes.
    if (eng::Node* host = parent())
        layer = dynamic_cast<Jigsaw*>(host->childByName(getTableString(Jigsaw::kNameEntry)));
    if (payout_.item == GameItem::JigsawPiece)
    {
        if (layer)
        {
            // Asked before landPiece starts the steps that use up the milestone.
            const bool milestone = layer->pendingMilestone() >= 0;
            if (layer->landPiece())
                wait_ += 1.5f + (milestone ? 5.0f : 0.0f);
        }
    }
    else if (cell_)
    {
        // Shown only: the roll wrote the payout.
        const eng::Vec2 from = toNode(cell_->toWorld({0, 0}));
        const eng::Vec2 to = toNode(Jigsaw::kRewardTarget);
        if (payout_.item == GameItem::Coins)
            flyShownCoins(this, from, to);
        else
            flyShownItem(payout_.item, this, from, to, payout_.count, 0.6f);
    }
    runAction(eng::seq(eng::delay(wait_),
                       eng::callFunc(
                           [this]
                           {
                               Jigsaw::showSolidDie();
                               eng::Node* host = parent();
                               const std::string shop = getTableString(LayerJigsawShop::kNameEntry);
                               // The shop is added to the parent because this popup is removed in
                               // the next step, and the name check avoids a second shop.
                               if (Jigsaw::getDice() <= 0 && host && !host->childByName(shop))
                               {
                                   Jigsaw::showFlatDie();
                                   if (LayerJigsawShop* popup = LayerJigsawShop::create())
                                       host->addChild(popup, 0, shop);
                               }
                           }),
                       eng::removeSelf()));
}
