/*
 * Opens a small popup with one message and an OK button that closes it. The derived class passes
 * the layout entry and root name to the constructor, and init uses them to open the layout and
 * wire the button. onButtonTouched then closes the popup once, with closing_ as the latch.
 */
#include "src/passes/LayerPassBoughtPopup.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace
{
// String-table entries of the popup.
constexpr int kMessage = 4039;
constexpr int kOkButton = 4038;
} // namespace

bool LayerPassBoughtPopup::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    setName(typeName()); // the purchase poll adds it unnamed; host paths reach it by this name
    PopupParts parts = openPopupLayout(this, getTableString(layoutEntry_), 0, 20);
    root_ = parts.root;
    root_->setName(rootName_);
    timeline_ = parts.timeline;
    LangText::setLangStringById(child<eng::ui::Text>(root_, getTableString(kMessage)), 17);
    if (auto* ok = child<eng::ui::Button>(root_, getTableString(kOkButton)))
    {
        ok->setTag(0);
        ok->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
        LangText::setLangStringById(ok->title(), 3);
    }
    return true;
}

void LayerPassBoughtPopup::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Only tag 0, given to the OK button in init, may close; closing_ drops a second tap while the
    // closing animation plays.
    if (!popupButtonFeedback(widget, event) || closing_ || widget->tag() != 0)
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
