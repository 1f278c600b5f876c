#include "src/farm/FarmLayerNotEnough.h"

#include "src/cardgame/SceneMain.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace
{
constexpr const char* kTextFile = "hit_farm.csv";
/// The action button's text, a line of kTextFile.
constexpr int kActionText = 28;
} // namespace

bool FarmLayerNotEnough::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const int theme = GameConfig::ui_theme;
    PopupParts parts = openPopupLayout(this, kind_.layouts[theme >= 1 && theme <= 6 ? theme : 0], 0, 20);
    if (kind_.rootName != nullptr)
        parts.root->setName(kind_.rootName);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    LangText::setLangString(child<eng::ui::Text>(child<eng::Node>(panel, "Title"), "Text"),
                            LangText::getString(kTextFile, kind_.title));
    LangText::setLangString(child<eng::ui::Text>(panel, "Message"), LangText::getString(kTextFile, kind_.message));
    const farm_popup::Handler handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); };
    eng::ui::Button* action = child<eng::ui::Button>(panel, "ActionButton");
    farm_popup::wire(action, 1, handler);
    UiTheme::updateButton85Theme(action);
    LangText::setLangString(child<eng::ui::Text>(action, "Text"), LangText::getString(kTextFile, kActionText));
    eng::ui::Button* close = child<eng::ui::Button>(panel, "CloseButton");
    farm_popup::wire(close, 0, handler);
    UiTheme::updateButtonCloseTheme(close);
    return true;
}

void FarmLayerNotEnough::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    if (widget->tag() == 1)
    {
        playSound("twostoryOnto_htt_zoo");
        if (SceneMain::instance != nullptr)
            SceneMain::instance->showPlayHelpLayer();
    }
    closePopupLayout(this, timeline_.get(), true);
}
