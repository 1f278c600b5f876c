/*
 * Builds the popup from its layout and the reward tables, sends a tapped pack to the Java side as
 * a message code, and keeps the one-day lock on pack 0 in the key-value store. Sending a code pays
 * nothing here: contents arrive through grantPack and the day starts through markDailyPackBought,
 * two statics that need no open popup. An open popup shows a changed lock only after
 * refreshFreeButton runs again.
 */
#include "src/minigames/LayerBingoTicketShop.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/MiniGamePopup.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

void LayerBingoTicketShop::grantPack(int q)
{
    // An index outside 0..2 is logged and dropped, since it would read past the reward tables.
    if (q < 0 || q >= kPacks)
    {
        ENG_LOGW("bingo shop: no pack %d", q);
        return;
    }
    // Empty slots are skipped; pack 1, for instance, adds 100 tickets, 15,000 coins and 2
    // AddFiveCards.
    for (int k = 0; k < kPackSlots; ++k)
        if (shopRewardItems[q][k] != GameItem::None)
            GameItemStore::addCount(shopRewardItems[q][k], shopRewardItemsCounts[q][k]);
}

void LayerBingoTicketShop::markDailyPackBought()
{
    eng::KeyValueStore::shared().setDouble(kEndTimeKey, getGameTime());
}

bool LayerBingoTicketShop::isDailyPackAvailable()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    const auto type = store.typeOf(kEndTimeKey);
    const double bought =
        type == eng::KeyValueStore::Type::Int ? store.getInt(kEndTimeKey, 0) : store.getDouble(kEndTimeKey, 0.0);
    if (bought == 0)
        return true;
    // The wait ends once more than 86,399 s have passed: bought at 1,000, the pack is still closed
    // at 87,399 and open at 87,400. A stored time ahead of the clock gives a negative age and also
    // keeps it closed.
    if (getGameTime() - bought <= kDailyWindow - 1)
        return false;
    // Zero is the never-bought mark tested above, so later calls return early. This query can
    // therefore write to the store.
    store.setDouble(kEndTimeKey, 0.0);
    return true;
}

LayerBingoTicketShop* LayerBingoTicketShop::create()
{
    return eng::makeObject<LayerBingoTicketShop>();
}

bool LayerBingoTicketShop::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, kLayout, kRootName);
    timeline_ = parts.timeline;
    const char* file = "hit_bingo.csv";
    LangText::setLangString(child<eng::ui::Text>(parts.root, "title"), LangText::getText(file, 19));
    eng::ui::Button* close = child<eng::ui::Button>(parts.root, "close");
    close->setTag(0);
    close->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    for (int q = 0; q < kPacks; ++q)
    {
        eng::Node* pack = child<eng::Node>(parts.root, "pack_" + std::to_string(q));
        for (int k = 0; k < kPackSlots; ++k)
        {
            if (shopRewardItems[q][k] == GameItem::None)
                continue;
            eng::Node* slot = child<eng::Node>(pack, "slot_" + std::to_string(k));
            if (eng::Node* icon = GameItemStore::getNode(shopRewardItems[q][k], shopRewardItemsCounts[q][k], 5, false))
            {
                icon->setScale(k == 0 ? 1.0f : 0.6f);
                slot->addChild(icon);
            }
        }
        LangText::setLangString(child<eng::ui::Text>(pack, "label"),
                                q == 0 ? LangText::getText(file, 12) + ": 1" : LangText::getText(file, 20));
        eng::ui::Button* buy = child<eng::ui::Button>(pack, "buy");
        // Tags 1..3 mean packs 0..2, because 0 is the close button's tag in the shared handler.
        buy->setTag(q + 1);
        buy->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
        buttons_[q] = buy;
    }
    eng::Node* daily = parts.root->childByName("pack_0");
    waiting_ = child<eng::Node>(daily, "waiting");
    normal_ = child<eng::Node>(daily, "normal");
    refreshFreeButton();
    return true;
}

void LayerBingoTicketShop::refreshFreeButton()
{
    const bool available = isDailyPackAvailable();
    if (buttons_[0])
        buttons_[0]->setEnabled(available);
    if (waiting_)
        waiting_->setVisible(!available);
    if (normal_)
        normal_->setVisible(available);
}

void LayerBingoTicketShop::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    const int tag = widget->tag();
    if (tag >= 1 && tag <= kPacks)
    {
        playSound("twostoryOnto_htt_zoo");
        // Pack 0 has tag 1 and sends 128; pack 2 sends 130. The popup stays open and keeps taking
        // taps.
        sendJavaMessage(127 + tag);
        return;
    }
    closing_ = true;
    closeEventPopup(this, timeline_.get());
}
