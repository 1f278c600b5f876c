/*
 * Shows the purchase confirmation in the layout chosen by the static type, which init reads once.
 * Its single button closes the popup, and closing_ lets that happen only once.
 */
#include "src/core/LayerFlashSaleBought.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

int LayerFlashSaleBought::type = 0;

int LayerFlashSaleBought::layoutEntry(int kind)
{
    // The entries are not in ascending order: kind 2 gives 4796 and kind 5 gives 4794. The bound 6
    // below must match the table's length.
    static constexpr int kEntries[] = {4790, 4792, 4796, 4798, 4800, 4794};
    return kind >= 0 && kind < 6 ? kEntries[kind] : kEntries[0];
}

LayerFlashSaleBought* LayerFlashSaleBought::create()
{
    return eng::makeObject<LayerFlashSaleBought>();
}

bool LayerFlashSaleBought::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(layoutEntry(type)), 0, 20);
    timeline_ = parts.timeline;
    if (eng::ui::Button* ok = child<eng::ui::Button>(parts.panel, getTableString(136)))
    {
        ok->setTag(0);
        ok->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
        UiTheme::updateButton85Theme(ok);
        setLangStringById(child<eng::ui::Text>(ok, "Text"), 3);
    }
    eng::ui::Text* title = child<eng::ui::Text>(parts.panel, getTableString(89));
    setLangStringById(title, 17);
    // Where a layout has no picture, the text title is left as it is in every language. Otherwise
    // exactly one of the two is shown, the picture for language index 0.
    if (eng::Node* picture = eng::ui::findChild(parts.panel, getTableString(90)))
    {
        const bool pictureTitle = LangText::getLanguageIndex() == 0;
        picture->setVisible(pictureTitle);
        if (title)
            title->setVisible(!pictureTitle);
    }
    return true;
}

void LayerFlashSaleBought::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    // Set first, so further presses during the closing are ignored.
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
