/*
 * Builds a popup of three pack cards and turns a tap on a buy button into a message to the Java
 * side. init() loads the layout, fills the cards from the constant tables in the header and gives
 * the buy buttons and the close button one shared handler. onBuyTouch() tells them apart by tag
 * alone: 0 to 2 index the packs, and kTagClose ends the popup.
 */
#include "src/boardgames/LayerDreamDashSale.h"

#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
// A float holds 3.99 only approximately; rounding to two decimals hides that, so 3.99f gives "$
// 3.99".
std::string price(float dollars)
{
    return "$ " + eng::formatString("%.2f", double(dollars));
}
} // namespace

LayerDreamDashSale* LayerDreamDashSale::create()
{
    return eng::makeObject<LayerDreamDashSale>();
}

eng::ui::Button* LayerDreamDashSale::button(int tag) const
{
    if (tag == kTagClose)
        return close_;
    // The range test comes before the cast, because a negative tag would turn into a huge index.
    return tag >= 0 && tag < 3 ? buy_[size_t(tag)] : nullptr;
}

bool LayerDreamDashSale::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(2518), 0, 0, 170, "twostoryOnto_one_crosstab");
    parts.root->setName(kRootName);
    timeline_ = parts.timeline;
    eng::Node* panel = tableChild<eng::Node>(parts.root, 2368);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onBuyTouch(w, e); };
    close_ = tableChild<eng::ui::Button>(panel, 1457);
    close_->setTag(kTagClose);
    close_->setTouchCallback(handler);
    UiTheme::updateButtonCloseTheme(close_);
    for (int k = 0; k < 3; ++k)
    {
        eng::Node* card = eng::ui::child<eng::Node>(panel, "bubble_" + std::to_string(k + 1));
        const int labels[3] = {2384, 2524, 2525};
        for (int c = 0; c < 3; ++c)
            tableChild<eng::ui::Text>(card, labels[c])
                ->setText("X" + std::to_string(kShownCounts[size_t(k)][size_t(c)]));
        LangText::setLangStringById(tableChild<eng::ui::Text>(tableChild<eng::Node>(card, 2526), 2529), 416);
        eng::ui::Button* buy = tableChild<eng::ui::Button>(card, 2530);
        buy->setTag(k);
        buy->setTouchCallback(handler);
        UiTheme::updateButton85Theme(buy);
        buy_[size_t(k)] = buy;
        prices_[size_t(k)] = eng::ui::child<eng::ui::Text>(buy, "mub_1");
        prices_[size_t(k)]->setText(price(kPrice[size_t(k)]));
        formerPrices_[size_t(k)] = tableChild<eng::ui::Text>(tableChild<eng::Node>(card, 2531), 2532);
        formerPrices_[size_t(k)]->setText(price(kFormerPrice[size_t(k)]));
        eng::ui::child<eng::Node>(panel, "collect_tool_" + std::to_string(k + 1))->setVisible(false);
        // Only the third row of kShownCounts has a fourth count, 11, so only the third card's
        // extra label is written. The 0 that fills the other rows is never shown.
        if (k == 2)
            tableChild<eng::ui::Text>(card, 2536)->setText("X" + std::to_string(kShownCounts[2][3]));
    }
    tableChild<eng::Node>(panel, 2534)->setVisible(false);
    const bool english = LangText::getLanguageIndex() == 0;
    tableChild<eng::Node>(panel, 2537)->setVisible(english);
    auto* title = tableChild<eng::ui::Text>(panel, 2430);
    title->setVisible(!english);
    LangText::setLangStringById(title, 550);
    timeline_->play(0, 35, false);
    return true;
}

void LayerDreamDashSale::onBuyTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    const int tag = sender->tag();
    if (tag >= 0 && tag < 3)
    {
        playSound("twostoryOnto_htt_zoo");
        // Tag 2 sends 72. The return leaves the popup open with its buttons enabled.
        sendJavaMessage(70 + tag);
        return;
    }
    // The first close tap disables the button, so a repeat during the closing frames cannot queue
    // a second removal.
    if (tag != kTagClose || !close_->isEnabled())
        return;
    timeline_->play(182, 204, false);
    close_->setEnabled(false);
    playSound("twostoryOnto_one_crosstab");
    // Frames 182 to 204 take 22/60 = 0.3667 s at 60 frames a second; an earlier removal would cut
    // the closing animation short.
    runAction(eng::seq(eng::delay(0.36666667f), eng::removeSelf()));
}
