/*
 * Gives derived popups a themed opening, tagged buttons and a single closing. open() must run
 * first: it sets the panel that wireButton() searches and the timeline that close() plays. Touches
 * pass through onTouch() to the derived onButton() until closing_ is set.
 */
#include "src/cardgame/LayerLevelPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Timeline.h"
#include "src/core/UiTheme.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/PopupLayout.h"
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
    root_ = openCentredLayout(this, layoutForTheme(layouts, GameConfig::ui_theme), timeline_, openFrom, openTo);
    panel_ = popupPanel(root_);
}

eng::ui::Button* LayerLevelPopup::wireButton(int entry, int tag)
{
    eng::ui::Button* button = eng::ui::child<eng::ui::Button>(panel_, getTableString(entry));
    // Null when the panel lacks the entry, so callers check the result before using it.
    if (button == nullptr)
        return nullptr;
    button->setTag(tag);
    button->setTouchCallback([this](eng::ui::Widget* widget, eng::ui::TouchEvent event) { onTouch(widget, event); });
    return button;
}

void LayerLevelPopup::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Feedback stands left of the test, so it still runs during closing.
    if (popupButtonFeedback(widget, event) && !closing_)
        onButton(widget->tag());
}

bool LayerLevelPopup::close(int from, int to)
{
    // False lets a caller skip follow-up work on a repeated close.
    if (closing_)
        return false;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true, from, to);
    return true;
}
