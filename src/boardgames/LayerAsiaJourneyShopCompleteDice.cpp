/*
 * Shows a popup with two buttons that close it, and separately collects an owed purchase. init
 * opens the layout, keeps its timeline and gives both buttons one handler, which plays the closing
 * frames and removes the node. pay is not called from the buttons, so closing the popup collects
 * nothing by itself.
 */
#include "src/boardgames/LayerAsiaJourneyShopCompleteDice.h"

#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

LayerAsiaJourneyShopCompleteDice* LayerAsiaJourneyShopCompleteDice::create()
{
    return eng::makeObject<LayerAsiaJourneyShopCompleteDice>();
}

bool LayerAsiaJourneyShopCompleteDice::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(3003), 0, 20, 170, "twostoryOnto_pla_unknown");
    parts.root->setName(kRootName);
    timeline_ = parts.timeline;
    eng::Node* panel = tableChild<eng::Node>(parts.root, 41);
    eng::Node* inner = tableChild<eng::Node>(panel, 7);
    LangText::setLangString(tableChild<eng::ui::Text>(inner, 89), LangText::getString("hit_asia_journey.csv", 62));
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onDiceTouch(w, e); };
    ok_ = tableChild<eng::ui::Button>(inner, 136);
    ok_->setTag(0);
    ok_->setTouchCallback(handler);
    UiTheme::updateButton85Theme(ok_);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(ok_, "Text"), 48);
    close_ = tableChild<eng::ui::Button>(inner, 50);
    close_->setTag(0);
    close_->setTouchCallback(handler);
    UiTheme::updateButtonCloseTheme(close_);
    // The mode is read once here, so the picture does not change if super dice start or end while
    // the popup is open.
    if (LayerAsiaJourneyEvent::getSuperSecondsLeft() > 0)
        if (auto* picture = tableChild<eng::Sprite>(inner, 2765))
            picture->setFrame("shape/work/slowly/filt_ok.png");
    LangText::setLangString(tableChild<eng::ui::Text>(inner, 225), LangText::getString("hit_asia_journey.csv", 32));
    return true;
}

void LayerAsiaJourneyShopCompleteDice::pay(OwedPurchases::Claim claim)
{
    // Only a claim that holds something is collected; an empty one leaves a log line and pays
    // nothing.
    if (!claim.holds())
    {
        ENG_LOGW("journey dice bonus with nothing owed; nothing paid");
        return;
    }
    claim.collect();
}

void LayerAsiaJourneyShopCompleteDice::onDiceTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // The feedback call stands first so that it sees each touch event, even during closing.
    // closing_ then stops a second tap from replaying the timeline and queuing another removal.
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    closing_ = true;
    timeline_->play(80, 100, false);
    playSound("twostoryOnto_thi_tall");
    // The wait leaves time for the closing frames: 80 to 100 is 20 frames, or 1/3 s at 60 frames a
    // second.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}
