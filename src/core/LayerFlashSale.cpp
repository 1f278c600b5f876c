/*
 * Builds the sale popup and sends both of its buttons through onButton, which tells them apart by
 * tag. Buying only sends a message and leaves the popup open; closing sets closing_, after which
 * neither button acts.
 */
#include "src/core/LayerFlashSale.h"

#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace
{
constexpr const char* kSalesTexts = "hit_sales.csv";
constexpr int kBuyCode = 67;
} // namespace

LayerFlashSale* LayerFlashSale::create()
{
    return eng::makeObject<LayerFlashSale>();
}

bool LayerFlashSale::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(4776), 0, 65);
    timeline_ = parts.timeline;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    close_ = child<eng::ui::Button>(parts.panel, getTableString(50));
    if (close_)
    {
        close_->setTag(0);
        // Both buttons share this handler, so each needs its tag set to be told apart.
        close_->setTouchCallback(handler);
        UiTheme::updateButtonCloseTheme(close_);
    }
    buy_ = child<eng::ui::Button>(parts.panel, getTableString(136));
    if (buy_)
    {
        buy_->setTag(1);
        buy_->setTouchCallback(handler);
        UiTheme::updateButton85Theme(buy_);
    }
    eng::Node* titles = child<eng::Node>(parts.panel, getTableString(1272));
    // Language index 0 shows the title as a picture; any other index shows the text instead. The
    // text is filled in either case.
    const bool pictureTitle = LangText::getLanguageIndex() == 0;
    if (eng::Node* picture = child<eng::Node>(titles, getTableString(90)))
        picture->setVisible(pictureTitle);
    if (eng::ui::Text* title = child<eng::ui::Text>(titles, getTableString(89)))
    {
        title->setVisible(!pictureTitle);
        title->setText(LangText::getString(kSalesTexts, 0));
    }
    if (eng::ui::Text* text = child<eng::ui::Text>(parts.panel, getTableString(225)))
        text->setText(LangText::getString(kSalesTexts, 2));
    if (eng::ui::Text* text =
            child<eng::ui::Text>(child<eng::Node>(parts.panel, getTableString(4788)), getTableString(66)))
        text->setText(LangText::getString(kSalesTexts, 1));
    return true;
}

void LayerFlashSale::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // Feedback is evaluated first, so a button still responds visibly or audibly as that helper
    // decides while the popup is closing, but nothing more happens.
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    if (sender->tag() == 1)
    {
        playSound("twostoryOnto_htt_zoo");
        sendJavaMessage(kBuyCode);
        // closing_ stays false here, so the popup can still be closed, or buy pressed again, after
        // the message is sent.
        return;
    }
    // Set before the closing starts, so a second press cannot start it twice.
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true, 80, 100, "check_show_layer");
}
