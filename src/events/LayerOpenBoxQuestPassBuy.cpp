/*
 * Builds the popup that sells the VIP track and sends the purchase request. init reads the pass
 * state once and derives the sprite, text, reward counts and price from it, then gives both
 * buttons to onButton, which tells them apart by tag. Buying only sends a message and leaves the
 * popup open, while any other tag goes to close(). The popup shown after a purchase calls close()
 * too, so closing_ is the shared guard for both ways out.
 */
#include "src/events/LayerOpenBoxQuestPassBuy.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/events/LayerOpenBoxQuestPass.h"
#include "src/core/MiniGamePopup.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using B = LayerOpenBoxEvent;
} // namespace

LayerOpenBoxQuestPassBuy* LayerOpenBoxQuestPassBuy::create()
{
    return eng::makeObject<LayerOpenBoxQuestPassBuy>();
}

bool LayerOpenBoxQuestPassBuy::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), "OpenBoxQuestPassBuyRoot", 0, 40);
    timeline_ = parts.timeline;
    // The opening frames 0 to 40 last 0.667 s at 60 frames a second, so the loop takes over as
    // they end. closing_ is tested because a close within that time would otherwise have its
    // closing frames replaced by the loop.
    runAfterDelay(
        this,
        [this]
        {
            if (timeline_ && !closing_)
                timeline_->play(40, 180, true);
        },
        0.6666667f);
    const int state = B::getPassState();
    eng::Node* panel = tableChild<eng::Node>(parts.root, 41);
    eng::Node* inner = tableChild<eng::Node>(panel, 7);
    showTitlePair(inner, LangText::getString(B::kTextFile, 26));
    tableChild<eng::Sprite>(inner, 424)->setPicture(LayerOpenBoxQuestPass::getVipIconName(0, state));
    std::string text = LangText::getString(B::kTextFile, state == 2 ? 20 : 19);
    LangText::setLangStringWrapped(tableChild<eng::ui::Text>(inner, 111), text, 2);
    eng::Node* list = tableChild<eng::Node>(inner, 426);
    // State 2 doubles each row, so a stored count of 3 is shown as 6.
    const int factor = state == 2 ? 2 : 1;
    for (int i = 0; i < 8; ++i)
    {
        eng::Node* row = eng::ui::child<eng::Node>(list, "Item_" + std::to_string(i));
        // A null icon leaves its row empty and the other rows are still filled.
        if (eng::Node* icon = GameItemStore::getNode(B::vipBuyRewards[i], B::vipBuyRewardsCount[i] * factor, 20, false))
            row->addChild(icon);
    }
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    close_ = bindCloseButton(tableChild<eng::ui::Button>(inner, 50), handler);
    eng::ui::Button* buy = tableChild<eng::ui::Button>(inner, 72);
    buy->setTag(1);
    buy->setTouchCallback(handler);
    price_ = eng::ui::child<eng::ui::Text>(buy, "price");
    price_->setText(state == 2 ? "$4.99" : "$2.99");
    return true;
}

void LayerOpenBoxQuestPassBuy::close()
{
    // A second call, from the button or from outside, must not start the closing frames and the
    // removal again.
    if (closing_)
        return;
    closing_ = true;
    if (close_)
        close_->setEnabled(false);
    closeWithFrames(this, timeline_.get(), 180, 200, 1.0f / 3.0f);
}

void LayerOpenBoxQuestPassBuy::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !widget->isEnabled() || closing_)
        return;
    if (widget->tag() == 1)
    {
        playSound("twostoryOnto_htt_zoo");
        sendJavaMessage(B::getPassState() == 0 ? B::kPassMessage : B::kSecondPassMessage);
        return;
    }
    close();
}
