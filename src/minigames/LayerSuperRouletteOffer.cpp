/*
 * Sells one spin of the paid wheel and shows its result. The buy button only sends the product
 * code; the draw and the payment happen in the model's payOfferSpin(), which must have stored the
 * segment before spin() is called here. spin() then turns the wheel to that segment, shows the
 * reward popup, refreshes the wheel screen on the same host and removes the offer. The close
 * button leads to the quit popup instead, which calls leave() when the player gives up.
 */
#include "src/minigames/LayerSuperRouletteOffer.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/LayerRewardItems.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerSuperRoulette.h"
#include "src/minigames/LayerSuperRouletteQuit.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using S = LayerSuperRoulette;
constexpr const char* kLayout = "super_roulette/roulette_offer.csb";
} // namespace

LayerSuperRouletteOffer* LayerSuperRouletteOffer::create()
{
    return eng::makeObject<LayerSuperRouletteOffer>();
}

bool LayerSuperRouletteOffer::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, kLayout, kRootName);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    std::string line = LangText::getText(S::kTexts, 1);
    LangText::setLangString(child<eng::ui::Text>(panel, "text_1"), line);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    buy_ = child<eng::ui::Button>(panel, "buy");
    buy_->setTag(0);
    buy_->setTouchCallback(handler);
    UiTheme::updateButton85Theme(buy_);
    // String 3 also labels the free wheel's spin button; the price is added to it as fixed text.
    std::string price = LangText::getText(S::kTexts, 3) + "  $1.99";
    LangText::setLangString(child<eng::ui::Text>(buy_, "Text"), price);
    close_ = child<eng::ui::Button>(panel, "close");
    close_->setTag(2);
    close_->setTouchCallback(handler);
    UiTheme::updateButtonCloseTheme(close_);
    wheel_ = child<eng::Node>(panel, "wheel");
    highlight_ = child<eng::Node>(panel, "highlight");
    highlight_->setVisible(false);
    highlightTimeline_ = playNodeTimeline(highlight_, "super_roulette/roulette_highlight.csb", 0, 50, false);
    // The first 1/3 s belongs to the opening; after it the frames 25 to 65 are played as a loop.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc(
                                                    [this]
                                                    {
                                                        if (timeline_)
                                                            timeline_->play(25, 65, true);
                                                    })));
    return true;
}

void LayerSuperRouletteOffer::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    if (widget->tag() == 0)
    {
        playSound("twostoryOnto_htt_zoo");
        // Only asks for the purchase. Nothing is drawn or paid at this point, and the wheel stands
        // still until spin() is called.
        sendJavaMessage(kProductCode);
        return;
    }
    // Closing does not remove the offer. The quit popup is added beside it on the host, at most
    // once by its name, and decides whether the offer stays.
    if (eng::Node* host = parent())
        if (!host->childByName(LayerSuperRouletteQuit::kNodeName))
            if (LayerSuperRouletteQuit* quit = LayerSuperRouletteQuit::create())
                host->addChild(quit, 0, LayerSuperRouletteQuit::kNodeName);
}

void LayerSuperRouletteOffer::spin()
{
    ++spins_;
    // Both buttons are locked for the run, so neither another purchase nor the quit popup can
    // start from here while the wheel turns.
    buy_->setEnabled(false);
    close_->setEnabled(false);
    const int segment = S::getOfferIndex();
    // The segment comes from the store, so the mask keeps both lookups within the eight entries. A
    // stored 9 would read entry 1, and the wheel would agree: its turn is 360 degrees shorter than
    // for segment 1 and stops at the same place.
    const GameItem item = GameItem(S::rewardItems[size_t(segment & 7)]);
    const int count = S::offerRewardCount[size_t(segment & 7)];
    playSound("twostoryOnto_asy_magic");
    wheel_->stopAllActions();
    // spinDegrees() counts from angle 0, and the turn below is added to the current angle.
    wheel_->setRotation(0);
    wheel_->runAction(eng::seq(
        eng::ease(eng::ease(eng::rotateBy(6.0f, S::spinDegrees(segment)), eng::Easing::SineOut), eng::Easing::SineOut),
        eng::callFunc(
            [this]
            {
                playSound("twostoryOnto_mar_process");
                highlight_->setVisible(true);
                if (highlightTimeline_)
                    highlightTimeline_->play(0, 55, false);
            }),
        eng::delay(1.0f),
        eng::callFunc(
            [this, item, count]
            {
                // The host is read once and used for both the popup and the wheel screen. Without
                // one, both are skipped and the offer still leaves; the prize was paid before the
                // wheel turned.
                eng::Node* host = parent();
                if (host)
                    if (LayerRewardItems* popup = LayerRewardItems::create())
                    {
                        host->addChild(popup);
                        popup->addItem(item, count);
                        popup->showPaid();
                    }
                buy_->setEnabled(true);
                close_->setEnabled(true);
                // The stored bar went back to 0 with the payment, but the wheel screen still shows
                // it full until it reads the store again.
                if (host)
                    if (auto* wheel = host->childAs<LayerSuperRoulette>(getTableString(S::kNameEntry)))
                        wheel->updateView();
                if (timeline_)
                    timeline_->play(80, 100, false);
                // Removal waits for the 20 closing frames, 1/3 s at 60 frames a second.
                runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
            })));
}

// Only plays the closing frames and removes the node. The bar is not reset here; the quit popup
// does that before the call.
void LayerSuperRouletteOffer::leave()
{
    if (timeline_)
        timeline_->play(120, 140, false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}
