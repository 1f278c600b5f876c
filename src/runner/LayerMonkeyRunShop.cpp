#include "src/runner/LayerMonkeyRunShop.h"

#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerMiniGamePurchaseComplete.h"
#include "src/minigames/MiniGamePopup.h"
#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/RunNames.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

LayerMonkeyRunShop* LayerMonkeyRunShop::create()
{
    return eng::makeObject<LayerMonkeyRunShop>();
}

bool LayerMonkeyRunShop::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, run_names::name(run_names::kShopLayout), kRootName, 0, 50);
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
    }
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "Title"), 349);
    LayerMonkeyRunEvent::showLanguageNodes(parts.root);
    return true;
}

void LayerMonkeyRunShop::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    const int tag = sender->tag();
    if (tag >= 1 && tag <= 3)
    {
        playSound("twostoryOnto_htt_zoo");
        LayerMiniGamePurchaseComplete::purchaseTarget = 1;
        sendJavaMessage(tag + kFirstProductCode - 1);
        return;
    }
    closing_ = true;
    closeEventPopup(this, timeline_.get(), 163, 183);
}
