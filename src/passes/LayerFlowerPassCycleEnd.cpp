/*
 * Shows the popup that ends a pass cycle, in a layout picked by the current UI theme. init() wires
 * the close and continue buttons to one handler, and both lead to the same result: the popup
 * closes, the cycle is marked as ended and the pass screen is asked for. The tags only separate
 * these two buttons from other widgets.
 */
#include "src/passes/LayerFlowerPassCycleEnd.h"

#include "src/core/MapScene.h"
#include "src/core/GameConfig.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/passes/LayerFlowerPass.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace
{
// String-table entries of the popup.
constexpr int kTitleText = 4018;
constexpr int kMessage = 4039;
constexpr int kCloseButton = 50;
constexpr int kContinueButton = 4040;
/// The pass screen's popup number on the map.
constexpr int kPassLayer = 0;
} // namespace

// Themes 1 to 6 map to entries 0 to 5, so theme 3 takes the third file. A number outside that
// range, 0 and negatives included, falls back to the default layout instead of indexing past the
// table.
std::string LayerFlowerPassCycleEnd::layoutFile(int uiTheme)
{
    static constexpr const char* kThemed[6] = {"macro/plus_concurrency.csb", "festival/moth_pattern.csb",
                                               "spirit/moth_blow.csb",       "break/spli_hit.csb",
                                               "rough/spli_end_to_end.csb",  "careless/each_golf.csb"};
    if (uiTheme >= 1 && uiTheme <= 6)
        return kThemed[uiTheme - 1];
    return "twostoryOnto_comp_sweater.csb";
}

LayerFlowerPassCycleEnd* LayerFlowerPassCycleEnd::create()
{
    return eng::makeObject<LayerFlowerPassCycleEnd>();
}

bool LayerFlowerPassCycleEnd::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, layoutFile(GameConfig::ui_theme), 0, 20);
    root_ = parts.root;
    root_->setName(kRootName);
    timeline_ = parts.timeline;
    LangText::setLangStringById(child<eng::ui::Text>(root_, getTableString(kTitleText)), 138);
    setLangStringFormat(child<eng::ui::Text>(root_, getTableString(kMessage)), 139, 5);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); };
    auto* close = child<eng::ui::Button>(root_, getTableString(kCloseButton));
    if (close)
    {
        close->setTag(0);
        close->setTouchCallback(handler);
    }
    UiTheme::updateButtonCloseTheme(close);
    if (auto* go = child<eng::ui::Button>(root_, getTableString(kContinueButton)))
    {
        go->setTag(1);
        go->setTouchCallback(handler);
        LangText::setLangStringById(go->title(), 140);
    }
    return true;
}

void LayerFlowerPassCycleEnd::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The tag is read only after the feedback check has passed. An unknown tag is turned away
    // here, before closing_ is set, so it cannot block the real buttons.
    if (!popupButtonFeedback(widget, event) || closing_ || (widget->tag() != 0 && widget->tag() != 1))
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
    // The mark is set before the pass screen is requested, so that screen already finds the cycle
    // ended when it opens.
    LayerFlowerPass::setCycleEnded(true);
    MapScene::showStartPopup(kPassLayer);
}
