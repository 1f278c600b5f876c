/*
 * Shows what a bought package held. init finds the coin label, the eight slots and the button, and
 * setContents then fills them, so it has to run after init. A tap on the button closes the popup
 * once.
 */
#include "src/core/LayerStorePackageBought.h"

#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

LayerStorePackageBought* LayerStorePackageBought::create()
{
    return eng::makeObject<LayerStorePackageBought>();
}

bool LayerStorePackageBought::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(5111), 0, 20);
    timeline_ = parts.timeline;
    coins_ = child<eng::ui::Text>(parts.panel, getTableString(5117));
    for (int k = 0; k < kSlots; ++k)
    {
        // Slot names end in 0 to 7, the same index that counts uses in setContents.
        slots_[size_t(k)] = child<eng::Node>(parts.panel, getTableString(102) + std::to_string(k));
        labels_[size_t(k)] = child<eng::ui::Text>(slots_[size_t(k)], getTableString(104));
    }
    if (eng::ui::Button* ok = child<eng::ui::Button>(parts.panel, getTableString(136)))
    {
        ok->setTag(1);
        ok->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
        UiTheme::updateButton85Theme(ok);
        setLangStringById(child<eng::ui::Text>(ok, "Text"), 3);
    }
    setLangStringById(child<eng::ui::Text>(parts.panel, getTableString(89)), 17);
    return true;
}

void LayerStorePackageBought::setContents(int coins, const std::array<int, kSlots>& counts)
{
    if (coins_)
        coins_->setText(LangText::formatThousands(coins));
    // The order of counts decides the slot: {1, 0, ...} shows "x1" in slot 0 and hides slot 1.
    // Visibility is set both ways, so a second call can bring a hidden slot back.
    for (int k = 0; k < kSlots; ++k)
    {
        if (labels_[size_t(k)])
            labels_[size_t(k)]->setText("x" + std::to_string(counts[size_t(k)]));
        if (slots_[size_t(k)])
            slots_[size_t(k)]->setVisible(counts[size_t(k)] > 0);
    }
}

void LayerStorePackageBought::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    // Blocks a second close while the first is still running.
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
