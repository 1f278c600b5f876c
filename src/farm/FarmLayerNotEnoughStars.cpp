#include "src/farm/FarmLayerNotEnoughStars.h"

#include "src/cardgame/SceneMain.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"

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
        return "macro/plus_you.csb";
    case 2:
        return "festival/moth_single_threaded.csb";
    case 3:
        return "spirit/moth_top.csb";
    case 4:
        return "break/spli_command.csb";
    case 5:
        return "rough/spli_loader.csb";
    case 6:
        return "careless/each_manipulator.csb";
    default:
        return "bright/how_cloudy.csb";
    }
}
} // namespace

FarmLayerNotEnoughStars* FarmLayerNotEnoughStars::create()
{
    return eng::makeObject<FarmLayerNotEnoughStars>();
}

bool FarmLayerNotEnoughStars::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, layoutOfTheme(GameConfig::ui_theme), 0, 20);
    parts.root->setName("FarmLayerNotEnoughStarsRoot");
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    LangText::setLangString(child<eng::ui::Text>(child<eng::Node>(panel, "Title"), "Text"),
                            LangText::getString(kTextFile, 99));
    LangText::setLangString(child<eng::ui::Text>(panel, "Message"), LangText::getString(kTextFile, 100));
    auto wire = [this](eng::ui::Button* button, int tag)
    {
        if (button == nullptr)
            return;
        button->setTag(tag);
        button->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    };
    eng::ui::Button* action = child<eng::ui::Button>(panel, "ActionButton");
    wire(action, 1);
    UiTheme::updateButton85Theme(action);
    LangText::setLangString(child<eng::ui::Text>(action, "Text"), LangText::getString(kTextFile, 28));
    eng::ui::Button* close = child<eng::ui::Button>(panel, "CloseButton");
    wire(close, 0);
    UiTheme::updateButtonCloseTheme(close);
    return true;
}

void FarmLayerNotEnoughStars::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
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
