/*
 * Shows a popup with two texts and one button, and closes it when that button is tapped. init()
 * builds the layout and keeps its timeline, which the tap handler needs for closing; nothing here
 * pays or stores anything.
 */
#include "src/events/LayerMagicalSaleComplete.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/events/LayerMagicalSale.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

LayerMagicalSaleComplete* LayerMagicalSaleComplete::create()
{
    return eng::makeObject<LayerMagicalSaleComplete>();
}

bool LayerMagicalSaleComplete::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(6138), "MagicalSaleCompleteRoot");
    timeline_ = parts.timeline;
    eng::Node* panel = child<eng::Node>(parts.root, getTableString(41));
    const char* file = LayerMagicalSale::kTextFile;
    LangText::setLangString(child<eng::ui::Text>(panel, getTableString(6139)), LangText::getString(file, 4));
    eng::ui::Button* button = child<eng::ui::Button>(panel, getTableString(6140));
    button->setTag(0);
    UiTheme::updateButton85Theme(button);
    LangText::setLangString(child<eng::ui::Text>(button, "Text"), LangText::getString(file, 3));
    button->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    return true;
}

void LayerMagicalSaleComplete::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // Set before the close starts, so a second tap while the popup is still leaving is dropped by
    // the check above and the close runs once.
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
