#include "src/runner/LayerRunQuitLevel.h"

#include "src/cardgame/SceneMain.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/minigames/MiniGamePopup.h"
#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/ScenePause.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace
{
constexpr std::array<const char*, 7> kLayouts = {
    "Theme3/LayerMiniGameQuit.csb", "macro/plus_lose.csb", "festival/moth_firewall.csb",
    "spirit/moth_grade.csb",        "break/spli_by.csb",   "rough/spli_initialize.csb",
    "careless/each_someone.csb",
};
} // namespace

LayerRunQuitLevel* LayerRunQuitLevel::create()
{
    return eng::makeObject<LayerRunQuitLevel>();
}

const char* LayerRunQuitLevel::layoutForTheme(int theme)
{
    return theme >= 1 && theme < int(kLayouts.size()) ? kLayouts[size_t(theme)] : kLayouts[0];
}

bool LayerRunQuitLevel::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, layoutForTheme(GameConfig::ui_theme), kRootName, 0, 60);
    timeline_ = parts.timeline;
    constexpr std::array<const char*, 3> kNames = {"Close", "KeepPlaying", "Quit"};
    constexpr std::array<int, 3> kTags = {kTagStay, kTagStay, kTagQuit};
    for (size_t i = 0; i < kNames.size(); ++i)
    {
        eng::ui::Button* b = child<eng::ui::Button>(parts.root, kNames[i]);
        buttons_[i] = b;
        b->setTag(kTags[i]);
        b->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    }
    UiTheme::updateButtonCloseTheme(buttons_[0]);
    UiTheme::updateButton85Theme(buttons_[1]);
    UiTheme::updateButton85Theme(buttons_[2]);
    LangText::setLangStringById(child<eng::ui::Text>(buttons_[1], "Text"), 356);
    LangText::setLangStringById(child<eng::ui::Text>(buttons_[2], "Text"), 355);
    LangText::setLangStringByIdWrapped(child<eng::ui::Text>(parts.root, "Message"), 354, 2);
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "Title"), 366);
    return true;
}

void LayerRunQuitLevel::returnToMap()
{
    const auto leave = []
    {
        LayerMonkeyRunEvent::isRestart = true;
        SceneMain::returnToMap(EnterLevelFromType::MiniGame);
    };
    eng::Stage& stage = eng::Stage::instance();
    if (!dynamic_cast<ScenePause*>(stage.runningScene()))
    {
        leave();
        return;
    }
    // The pop takes effect at the end of this frame and a replace would stand in for it, so the
    // new main scene replaces the run at the start of the next one.
    stage.popScene();
    stage.runOnMainThread(leave);
}

void LayerRunQuitLevel::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    closing_ = true;
    if (timeline_)
        timeline_->play(80, 100, false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
    if (sender->tag() == kTagQuit)
        returnToMap();
    else
        playSound("twostoryOnto_thi_tall");
}
