/*
 * Shows the reward popup for a watched video and pays its coins. create() hands out the node,
 * init() builds the layout for the current UI theme and wires both buttons to onTouch(), and the
 * first released touch closes the popup and starts the coin flight on the parent node. The paid_
 * flag ties these together: once it is set, later touches pay nothing.
 */
#include "src/core/LayerWatchVideoX2Result.h"

#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/LayerWatchVideoX2.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace
{

constexpr UiTheme::ByTheme kLayouts = {
    "shape/barn/oute_outer.csb", "macro/plus_multi_tasking.csb", "festival/moth_event.csb", "spirit/moth_disturb.csb",
    "break/spli_building.csb",   "rough/each_polite.csb",        "careless/each_sick.csb",
};

} // namespace

LayerWatchVideoX2Result* LayerWatchVideoX2Result::create()
{
    return eng::makeObject<LayerWatchVideoX2Result>();
}

const char* LayerWatchVideoX2Result::layoutForTheme(int theme)
{
    return UiTheme::layoutForTheme(kLayouts, theme);
}

bool LayerWatchVideoX2Result::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown");
    root_ = openCentredLayout(this, layoutForTheme(GameConfig::ui_theme), timeline_, 0, 20);

    using eng::ui::child;
    const char* file = LayerWatchVideoX2::kTextFile;
    eng::Node* panel = popupPanel(root_);
    LangText::setLangString(child<eng::ui::Text>(child<eng::Node>(panel, getTableString(90)), "Text"),
                            LangText::getText(file, 20));
    ok_ = child<eng::ui::Button>(panel, getTableString(136));
    if (ok_)
        LangText::setLangString(child<eng::ui::Text>(ok_, "Text"), LangText::getText(file, 22));
    LangText::setLangString(child<eng::ui::Text>(panel, getTableString(1038)), LangText::getText(file, 21));
    close_ = child<eng::ui::Button>(panel, getTableString(50));
    // Both buttons get tag 0, since onTouch() does not look at which one was pressed.
    bindPopupButtons({{ok_, 0}, {close_, 0}}, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    return true;
}

void LayerWatchVideoX2Result::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    pressFeedback(widget, event);
    // Either button pays, once.
    if (event != eng::ui::TouchEvent::Ended || paid_)
        return;
    // Set before the closing animation starts, so a second tap while it runs cannot pay again.
    paid_ = true;
    closePopupLayout(this, timeline_.get(), true);
    const eng::Vec2 from{float(UiTheme::layoutOffsetX() + 640), 360.0f};
    // The coins fly on the parent rather than on this popup, which is closing; the popup must
    // therefore still be attached here.
    NodeCoins::showAddEffect(parent(), from, NodeCoins::endPos, kRewardCoins);
}
