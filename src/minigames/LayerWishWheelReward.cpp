/*
 * Shows the two popups that follow a bought wish wheel prize, the second opened by the first as it
 * closes. The reward popup works out its counts from paidBest, which the purchase row sets before
 * creating it, and so repeats the sums payPrize granted without granting anything itself. Its
 * button plays the closing frames, adds the keep-spinning popup to the same parent and removes
 * itself. Each popup has its own closing_ flag, so it reacts to one closing tap only.
 */
#include "src/minigames/LayerWishWheelReward.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerWishWheelEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using W = LayerWishWheelEvent;
}

LayerWishWheelReward* LayerWishWheelReward::create()
{
    return eng::makeObject<LayerWishWheelReward>();
}

bool LayerWishWheelReward::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, "wish_wheel/wish_wheel_reward.csb", kRootName);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    LangText::setLangStringById(child<eng::ui::Text>(panel, "text"), 17);
    for (int k = 0; k < 5; ++k)
    {
        counts_[size_t(k)] = child<eng::ui::Text>(panel, "count_" + std::to_string(k));
        // Uses paidBest and not getBest(), because payPrize has already reset the stored best to
        // 30. A prize paid at 100 shows 36000 coins and 4 of each booster, where the reset value
        // would give 23000 and 2.
        counts_[size_t(k)]->setText("X" + LangText::formatThousands(W::prizeCount(k, paidBest)));
    }
    eng::ui::Button* ok = child<eng::ui::Button>(panel, "ok");
    ok->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    UiTheme::updateButton85Theme(ok);
    LangText::setLangStringById(child<eng::ui::Text>(ok, "Text"), 3);
    return true;
}

void LayerWishWheelReward::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    // Frames 80 to 100 are 20 frames, a third of a second at 60 a second, which is the delay
    // below. Without a timeline the popup still waits and goes.
    if (timeline_)
        timeline_->play(80, 100, false);
    // The next popup is added before removeSelf, while parent() still gives the host. The name
    // check keeps a second keep-spinning popup from being stacked on one already there.
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               if (eng::Node* host = parent())
                                   if (!host->childByName(LayerWishWheelKeepSpining::kNodeName))
                                       if (auto* next = LayerWishWheelKeepSpining::create())
                                           host->addChild(next, 0, LayerWishWheelKeepSpining::kNodeName);
                           }),
                       eng::removeSelf()));
}

LayerWishWheelKeepSpining* LayerWishWheelKeepSpining::create()
{
    return eng::makeObject<LayerWishWheelKeepSpining>();
}

bool LayerWishWheelKeepSpining::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, "wish_wheel/wish_wheel_keep_spinning.csb", kRootName);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    std::string body = LangText::getText("hit_sales.csv", 19);
    LangText::setLangStringWrapped(child<eng::ui::Text>(panel, "text"), body, 3);
    eng::ui::Text* title = child<eng::ui::Text>(panel, "title");
    std::string titleText = LangText::getText("hit_treasure_wheel.csv", 20);
    LangText::setLangString(title, titleText);
    // Hidden for language index 0, as on the wheel screen.
    title->setVisible(LangText::getLanguageIndex() != 0);
    eng::ui::Button* close = child<eng::ui::Button>(panel, "close");
    UiTheme::updateButtonCloseTheme(close);
    close->setTouchCallback(
        [this](eng::ui::Widget* w, eng::ui::TouchEvent e)
        {
            if (!popupButtonFeedback(w, e) || closing_)
                return;
            // Set before the close starts, so a second tap during the animation can't start it
            // again.
            closing_ = true;
            closeEventPopup(this, timeline_.get());
        });
    return true;
}
