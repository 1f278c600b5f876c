/*
 * Asks for coins to replace one order and passes the paid refresh to the orders board. The popup's
 * tag holds the slot and must be set by the opener. confirm takes the price, and handOver runs
 * after the closing frames; paid_ is true between the two, so the destructor knows whether a
 * replacement is still owed.
 */
#include "src/farm/FarmLayerRefreshTips.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/SceneBase.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmLayerOrders.h"
#include "src/core/FarmPopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace
{
/// The layout by UI theme ([0] for a theme outside 1 to 6).
constexpr UiTheme::ByTheme kLayouts = {
    "bright/how_thread_safe.csb", "macro/plus_function.csb", "festival/moth_annotation.csb", "spirit/moth_away.csb",
    "break/spli_persistence.csb", "rough/spli_trip.csb",     "careless/each_job.csb"};
} // namespace

FarmLayerRefreshTips* FarmLayerRefreshTips::create()
{
    return eng::makeObject<FarmLayerRefreshTips>();
}

bool FarmLayerRefreshTips::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, UiTheme::layoutForTheme(kLayouts), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    eng::ui::Button* ok =
        farm_popup::bindMessageFrame(panel, 24, 63, "ConfirmButton", "Label", 64,
                                     [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    if (eng::ui::Text* price = child<eng::ui::Text>(ok, "Text"))
        price->setText(LangText::formatThousands(kPrice));
    return true;
}

FarmLayerRefreshTips::~FarmLayerRefreshTips()
{
    // Left with its scene between the payment and the board's refresh: the paid order is
    // replaced now.
    if (paid_)
        FarmLayerOrders::replaceOrderData(tag());
}

void FarmLayerRefreshTips::confirm()
{
    if (closing_)
        return;
    playSound("twostoryOnto_htt_zoo");
    // Exactly kPrice coins is enough. With fewer, closing_ stays false and the popup stays open,
    // so the player can confirm again after visiting the store.
    if (NodeCoins::count() < kPrice)
    {
        eng::Notifications::instance().post(SceneBase::kShowCoinsStoreNotification);
        return;
    }
    closing_ = true;
    // Set before the coins are taken, so a popup destroyed from here on still replaces the order.
    paid_ = true;
    NodeCoins::addCoins(-kPrice);
    if (timeline_)
        timeline_->play(80, 100, false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc([this] { handOver(); }), eng::removeSelf()));
}

// Clears paid_ first, because removeSelf follows and the destructor would otherwise replace the
// order a second time. With the board gone from the parent, only the stored order is replaced.
void FarmLayerRefreshTips::handOver()
{
    paid_ = false;
    playSound("twostoryOnto_thi_tall");
    eng::Node* holder = parent();
    auto* board =
        holder != nullptr ? dynamic_cast<FarmLayerOrders*>(holder->childByName(FarmLayerOrders::nodeName())) : nullptr;
    if (board != nullptr)
        board->refreshOrder(tag());
    else
        FarmLayerOrders::replaceOrderData(tag());
}

void FarmLayerRefreshTips::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    if (widget->tag() == 1)
    {
        confirm();
        return;
    }
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
