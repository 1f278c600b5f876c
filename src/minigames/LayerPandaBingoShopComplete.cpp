/*
 * Shows what a ticket shop purchase contained and animates it towards the counter when the player
 * collects. init copies the chosen pack index, reveals that pack's panel and fills its slots with
 * icons; onButton starts flights from the same slots. Nothing is granted here. A timed sequence
 * then hides the popup, refreshes the event layer and the board if they are present, posts a
 * notification and removes the node.
 */
#include "src/minigames/LayerPandaBingoShopComplete.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerBingoMain.h"
#include "src/minigames/LayerBingoTicketShop.h"
#include "src/minigames/LayerPandaBingoEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using Shop = LayerBingoTicketShop;
} // namespace

// Has to be set before create, since init reads it once; later changes do not affect an open
// popup.
int LayerPandaBingoShopComplete::buyIndex = 0;

LayerPandaBingoShopComplete* LayerPandaBingoShopComplete::create()
{
    return eng::makeObject<LayerPandaBingoShopComplete>();
}

bool LayerPandaBingoShopComplete::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    pack_ = buyIndex;
    // An index outside the pack tables falls back to pack 0, because pack_ indexes them here and
    // again in onButton.
    if (pack_ < 0 || pack_ >= Shop::kPacks)
    {
        ENG_LOGW("bingo shop complete: pack %d read as 0", pack_);
        pack_ = 0;
    }
    const PopupParts parts = openEventPopup(this, kLayout, kRootName);
    timeline_ = parts.timeline;
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "title"), 17);
    button_ = child<eng::ui::Button>(parts.root, "collect");
    button_->setTag(0);
    UiTheme::updateButton85Theme(button_);
    LangText::setLangStringById(button_->title(), 3);
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    for (int q = 0; q < Shop::kPacks; ++q)
    {
        eng::Node* panel = child<eng::Node>(parts.root, "pack_" + std::to_string(q));
        panel->setVisible(q == pack_);
        if (q != pack_)
            continue;
        for (int k = 0; k < Shop::kPackSlots; ++k)
        {
            const GameItem item = Shop::shopRewardItems[q][k];
            const int count = Shop::shopRewardItemsCounts[q][k];
            if (item == GameItem::None)
                continue;
            eng::Node* slot = child<eng::Node>(panel, "slot_" + std::to_string(k));
            // Recorded before the icon is made, so the flight still has a starting point if
            // getNode returns nothing. Empty slots are skipped above and not recorded.
            slots_[k] = slot;
            const bool coins = item == GameItem::Coins;
            // Coins are drawn as a bag with its own label hidden, and the amount goes to the
            // panel's "coins" text with thousands separators.
            eng::Node* icon = GameItemStore::getNode(coins ? GameItem::CoinBag : item, count, 5, true);
            if (!icon)
                continue;
            icon->setScale(coins ? 0.54f : 0.76f);
            if (coins)
            {
                if (eng::Node* own = icon->seekByName("Text"))
                    own->setVisible(false);
                child<eng::ui::Text>(panel, "coins")->setText(LangText::formatThousands(count));
            }
            slot->addChild(icon);
        }
    }
    return true;
}

void LayerPandaBingoShopComplete::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The enabled check together with the disabling below lets the collect sequence start only
    // once.
    if (!popupButtonFeedback(widget, event) || widget->tag() != 0 || !button_->isEnabled())
        return;
    button_->setEnabled(false);
    // The purchase poll granted the pack with the purchase; the flights only show it.
    const eng::Vec2 target{45, 680};
    int n = 0;
    for (int k = 0; k < Shop::kPackSlots; ++k)
    {
        const GameItem item = Shop::shopRewardItems[pack_][k];
        const int count = Shop::shopRewardItemsCounts[pack_][k];
        if (item == GameItem::None || !slots_[k])
            continue;
        const eng::Vec2 from = toNode(slots_[k]->toWorld({0, 0}));
        if (item == GameItem::Coins)
        {
            // Coins leave at once and do not count in n, so they delay neither the other items nor
            // the closing.
            flyShownCoins(this, from, target);
            continue;
        }
        ++n;
        // Pack 0 sends its items together after 0.1 s. Other packs stagger them: the first waits
        // 0.3 s, the second 0.5 s.
        const float wait = 0.1f + (pack_ > 0 ? 0.2f * float(n) : 0.0f);
        runAfterDelay(
            this, [this, item, from, target, count] { flyShownItem(item, this, from, target, count, 1.0f); }, wait);
    }
    // The hidden time grows with the number of staggered items: 1.4 s for pack 0, and 1.6 + 0.6 =
    // 2.2 s for three items in a larger pack.
    const float linger = pack_ == 0 ? 1.4f : 1.6f + 0.2f * float(n);
    // The popup is hidden rather than removed at about 0.83 s, because the rest of this sequence
    // runs on it and still needs its parent. For pack 0 the counters refresh at about 2.23 s and
    // the node goes 0.1 s later.
    runAction(eng::seq(eng::delay(0.5f),
                       eng::callFunc(
                           [this]
                           {
                               playSound("twostoryOnto_thi_tall");
                               if (timeline_)
                                   timeline_->play(80, 100, false);
                           }),
                       eng::delay(1.0f / 3.0f), eng::hide(), eng::delay(linger),
                       eng::callFunc(
                           [this]
                           {
                               if (eng::Node* host = parent())
                               {
                                   const std::string eventName = getTableString(LayerPandaBingoEvent::kNameEntry);
                                   // The event layer and the board are looked up by name among the
                                   // siblings. Either may be absent, in which case the cast gives
                                   // null and its refresh is skipped.
                                   if (auto* e = dynamic_cast<LayerPandaBingoEvent*>(host->childByName(eventName)))
                                       e->updateView();
                                   const std::string boardName = getTableString(LayerBingoMain::kNameEntry);
                                   if (auto* board = dynamic_cast<LayerBingoMain*>(host->childByName(boardName)))
                                       board->refreshTickets();
                               }
                               eng::Notifications::instance().post(MapScene::kCheckShowLayerNotification);
                           }),
                       eng::delay(0.1f), eng::removeSelf()));
}
