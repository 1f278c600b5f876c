/*
 * Runs a three-pack shop popup in which one touch handler serves every button and the tag tells
 * them apart. init opens the layout, gives Close tag 0 and the buy buttons tags 1 to 3, and
 * onButtonTouch turns a buy tag into a product code or closes the popup. A buy leaves the popup
 * open, while closing sets a flag that stops further taps.
 */
#include "src/core/MiniGamePackShop.h"

#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/LayerMiniGamePurchaseComplete.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

bool MiniGamePackShop::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, layout_, rootName_, 0, 50);
    timeline_ = parts.timeline;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); };
    close_ = child<eng::ui::Button>(parts.root, "Close");
    close_->setTag(0);
    close_->setTouchCallback(handler);
    UiTheme::updateButtonCloseTheme(close_);
    for (int i = 0; i < 3; ++i)
    {
        eng::ui::Button* buy =
            child<eng::ui::Button>(child<eng::Node>(parts.root, "Node" + std::to_string(i + 1)), "Buy");
        buys_[size_t(i)] = buy;
        buy->setTag(i + 1);
        buy->setTouchCallback(handler);
        UiTheme::updateButton85Theme(buy);
        LangText::setLangStringById(child<eng::ui::Text>(buy, "Text"), 416);
    }
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "Title"), titleText_);
    if (languageNodes_)
        showLanguageNodes(parts.root);
    return true;
}

void MiniGamePackShop::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // The feedback call comes first, so it also runs for touches that arrive while the popup is
    // closing.
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    const int tag = sender->tag();
    if (tag >= 1 && tag <= 3)
    {
        playSound("twostoryOnto_htt_zoo");
        // Every buy names its event again: the other event's shop may have sold the last pack.
        LayerMiniGamePurchaseComplete::setPurchaseTarget(target_);
        // Tags start at 1 and codes at 76, hence the minus one: tag 2 sends 2 + 76 - 1 = 77.
        sendJavaMessage(tag + kFirstProductCode - 1);
        return;
    }
    // Set before the closing frames start, because the popup stays touchable until it is removed
    // and a second tap would start the closing again.
    closing_ = true;
    closeEventPopup(this, timeline_.get(), 163, 183);
}
