#include "src/cardgame/LayerLevelPopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Timeline.h"
#include "src/core/UiTheme.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"

LayerLevelPopup::LayerLevelPopup() = default;
LayerLevelPopup::~LayerLevelPopup() = default;

const char* LayerLevelPopup::layoutForTheme(const ThemedLayouts& layouts, int theme)
{
    return UiTheme::layoutForTheme(layouts, theme);
}

void LayerLevelPopup::open(const ThemedLayouts& layouts, int openFrom, int openTo)
{
    playSound("twostoryOnto_pla_unknown");
    root_ = loadCentredLayout(this, layoutForTheme(layouts, GameConfig::ui_theme));
    addPopupDim(root_);
    timeline_ = root_->runTimeline();
    timeline_->play(openFrom, openTo, false);
    panel_ = eng::ui::child<eng::Node>(eng::ui::child<eng::Node>(root_, getTableString(41)), getTableString(7));
}

eng::ui::Button* LayerLevelPopup::wireButton(int entry, int tag)
{
    eng::ui::Button* button = eng::ui::child<eng::ui::Button>(panel_, getTableString(entry));
    if (button == nullptr)
        return nullptr;
    button->setTag(tag);
    button->setTouchCallback([this](eng::ui::Widget* widget, eng::ui::TouchEvent event) { onTouch(widget, event); });
    return button;
}

void LayerLevelPopup::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    pressFeedback(widget, event);
    if (event == eng::ui::TouchEvent::Ended && !closing_)
        onButton(widget->tag());
}

bool LayerLevelPopup::close(int from, int to)
{
    if (closing_)
        return false;
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    if (timeline_)
        timeline_->play(from, to, false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
    return true;
}
