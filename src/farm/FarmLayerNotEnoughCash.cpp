#include "src/farm/FarmLayerNotEnoughCash.h"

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

const char* layoutOfTheme(int theme)
{
    switch (theme)
    {
    case 1:
        return "macro/plus_precedence.csb";
    case 2:
        return "festival/moth_long.csb";
    case 3:
        return "spirit/moth_room.csb";
    case 4:
        return "break/spli_wave.csb";
    case 5:
        return "rough/spli_boring.csb";
    case 6:
        return "careless/each_lifeboat.csb";
    default:
        return "bright/how_floor.csb";
    }
}
} // namespace

FarmLayerNotEnoughCash* FarmLayerNotEnoughCash::create()
{
    return eng::makeObject<FarmLayerNotEnoughCash>();
}

void FarmLayerNotEnoughCash::open(eng::Node* parent)
{
    farm_popup::addOnce(parent, create(), 0, kNodeName);
}

bool FarmLayerNotEnoughCash::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, layoutOfTheme(GameConfig::ui_theme), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    LangText::setLangString(child<eng::ui::Text>(child<eng::Node>(panel, "Title"), "Text"),
                            LangText::getString(kTextFile, 26));
    LangText::setLangString(child<eng::ui::Text>(panel, "Message"), LangText::getString(kTextFile, 27));
    const farm_popup::Handler handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); };
    eng::ui::Button* action = child<eng::ui::Button>(panel, "ActionButton");
    farm_popup::wire(action, 1, handler);
    UiTheme::updateButton85Theme(action);
    LangText::setLangString(child<eng::ui::Text>(action, "Text"), LangText::getString(kTextFile, 28));
    eng::ui::Button* close = child<eng::ui::Button>(panel, "CloseButton");
    farm_popup::wire(close, 0, handler);
    UiTheme::updateButtonCloseTheme(close);
    return true;
}

void FarmLayerNotEnoughCash::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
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
