/*
 * Builds a popup from the Kind its derived class passes in and closes it on the first accepted
 * tap. init opens the layout for the current theme and binds the texts and the button to onTouch,
 * which sets closing_ so that further taps are dropped. The Kind is kept by reference and must
 * outlive the popup.
 */
#include "src/farm/FarmLayerNotEnough.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"

namespace
{
/// The action button's text, a line of "hit_farm.csv".
constexpr int kActionText = 28;
} // namespace

bool FarmLayerNotEnough::init()
{
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, UiTheme::layoutForTheme(kind_.layouts), 0, 20);
    if (kind_.rootName != nullptr)
        parts.root->setName(kind_.rootName);
    timeline_ = parts.timeline;
    farm_popup::bindMessageFrame(parts.panel, kind_.title, kind_.message, "ActionButton", "Text", kActionText,
                                 [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    return true;
}

void FarmLayerNotEnough::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    // Tag 1 also asks the map scene for its help layer; other tags just close.
    if (widget->tag() == 1)
    {
        playSound("twostoryOnto_htt_zoo");
        if (MapScene::instance != nullptr)
            MapScene::instance->showPlayHelpLayer();
    }
    closePopupLayout(this, timeline_.get(), true);
}
