/*
 * Runs the pause menu on top of the shared LayerSettings code: this class binds the panel's
 * widgets and routes the taps, and LayerSettings flips the settings and draws their state. The
 * sound and music buttons redraw right after the flip, while a language change comes back through
 * the "lang_changed" notification. Closing pops the running scene, so the popup must live in a
 * scene pushed over the run.
 */
#include "src/runner/LayerRunSetting.h"

#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/MiniGamePopup.h"
#include "src/runner/LayerRunQuitLevel.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Timeline.h"

namespace
{
// String-table entry of the settings layouts' inbox button, which the pause menu hides.
constexpr int kInbox = 244;
} // namespace

LayerRunSetting* LayerRunSetting::create()
{
    return eng::makeObject<LayerRunSetting>();
}

LayerRunSetting::~LayerRunSetting()
{
    // The observer's callback captures this, so it must not outlive the popup.
    eng::Notifications::instance().removeAllObservers(this);
}

bool LayerRunSetting::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, LayerSettings::layoutForTheme(GameConfig::ui_theme), kRootName);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    widgets_ = LayerSettings::findPanelWidgets(panel);
    if (eng::Node* inbox = eng::ui::findChild(panel, getTableString(kInbox)))
        inbox->setVisible(false);
    const LayerSettings::PanelWidgets& w = widgets_;
    bindPopupButtons({{w.close, kTagClose},
                      {w.close2, kTagClose},
                      {w.language, kTagLanguage},
                      {w.sound, kTagSound},
                      {w.music, kTagMusic},
                      {w.quit, kTagQuit}},
                     [this](eng::ui::Widget* widget, eng::ui::TouchEvent event) { onButtonTouch(widget, event); });
    updateView();
    eng::Notifications::instance().addObserver(this, "lang_changed",
                                               [this]
                                               {
                                                   // The popup redraws itself first, then passes the
                                                   // change on to the observers of "update_language".
                                                   updateView();
                                                   eng::Notifications::instance().post("update_language");
                                               });
    return true;
}

eng::ui::Button* LayerRunSetting::button(int tag) const
{
    switch (tag)
    {
    case kTagClose:
        // This is the first of the two close buttons; close2 carries the same tag but is not
        // returned here.
        return widgets_.close;
    case kTagLanguage:
        return widgets_.language;
    case kTagSound:
        return widgets_.sound;
    case kTagMusic:
        return widgets_.music;
    case kTagQuit:
        return widgets_.quit;
    default:
        return nullptr;
    }
}

void LayerRunSetting::updateView()
{
    LayerSettings::showPanelState(widgets_);
}

void LayerRunSetting::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    switch (sender->tag())
    {
    case kTagClose:
        // Blocks further taps, as a second popScene() would take the run's own scene off the stage
        // as well.
        closing_ = true;
        closePopupLayout(this, timeline_.get(), true);
        eng::Stage::instance().popScene();
        return;
    case kTagLanguage:
        // No updateView() is needed here, because the "lang_changed" observer redraws the panel
        // after a change.
        LayerSettings::openLanguagePicker(this);
        return;
    case kTagSound:
        // Played before the flip, while the old sound setting still holds.
        playSound("twostoryOnto_htt_zoo");
        LayerSettings::flipSound();
        updateView();
        return;
    case kTagMusic:
        LayerSettings::flipMusic();
        updateView();
        return;
    case kTagQuit:
        playSound("twostoryOnto_htt_zoo");
        // The quit popup is added beside this one, and the name check allows one at a time.
        // closing_ stays false, so the menu still works if the player decides to stay.
        if (eng::Node* host = parent(); host && !host->childByName(LayerRunQuitLevel::kName))
            if (LayerRunQuitLevel* quit = LayerRunQuitLevel::create())
                host->addChild(quit, 0, LayerRunQuitLevel::kName);
        return;
    default:
        return;
    }
}
