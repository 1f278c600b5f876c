/*
 * Builds the themed settings popup and keeps the sound and music switches in the key-value store,
 * where 0 means on. onTouch picks the action by the button's tag; a switch changes the store first
 * and refresh then redraws from it. The static type tells whether the popup serves a level, which
 * decides between the inbox and the quit button. The static panel functions take the widgets or
 * node they work on, so they do not need a LayerSettings object. Inbox and language notifications
 * also lead to refresh.
 */
#include "src/core/UiTheme.h"
#include "src/core/LayerSettings.h"

#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/LayerInbox.h"
#include "src/core/LayerLanguageSelect.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>

// 0 stands for outside a level, any other value for inside one; refresh and the quit button read
// it.
int LayerSettings::type = 0;
// The id of the music last started by tryPlayMusic, or -1 before the first start.
int LayerSettings::musicId = -1;

namespace
{

// String-table entries of the settings layouts' widgets.
constexpr int kClose = 50;
constexpr int kSecondClose = 234;
constexpr int kLanguage = 235;
constexpr int kTitleHolder = 90;
constexpr int kLabel = 237;
constexpr int kFlag = 238;
constexpr int kSound = 239;
constexpr int kOffMark = 240;
constexpr int kMusic = 241;
constexpr int kQuitLevel = 243;
constexpr int kInbox = 244;
constexpr int kBadge = 245;

constexpr UiTheme::ByTheme kLayouts = {
    "twostoryOnto_comp_advice.csb", "macro/plus_authorization.csb", "festival/moth_cli.csb",    "spirit/moth_marry.csb",
    "break/spli_bookkeeping.csb",   "rough/each_difference.csb",    "careless/each_family.csb",
};

eng::KeyValueStore& kv()
{
    return eng::KeyValueStore::shared();
}

// Returns a reference to the stored function pointer, so setQuitLevel can assign through it and
// onTouch can call it. It is null until something is registered.
void (*&quitLevel())(eng::Node*)
{
    static void (*openQuit)(eng::Node*) = nullptr;
    return openQuit;
}

} // namespace

void LayerSettings::setQuitLevel(void (*openQuit)(eng::Node* host))
{
    quitLevel() = openQuit;
}

bool LayerSettings::isSoundOn()
{
    // The leading :: picks the free function; without it this method would call itself without
    // end.
    return ::isSoundOn();
}

bool LayerSettings::isMusicOn()
{
    // A missing key reads as 0, so music is on until the player turns it off.
    return kv().getInt(kMusicKey, 0) == 0;
}

void LayerSettings::tryPlayMusic()
{
    if (!isMusicOn())
        return;
    eng::Audio& audio = eng::Audio::instance();
    // Music that is still playing goes on undisturbed. After a stop the old id is kept but no
    // longer plays, so a new start follows.
    if (musicId != -1 && audio.isPlaying(musicId))
        return;
    musicId = audio.playMusic(kMusicFile, true);
}

void LayerSettings::flipSound()
{
    // Any stored value other than 0 counts as off and flips back to 0.
    kv().setInt(kSoundKey, kv().getInt(kSoundKey, 0) == 0 ? 1 : 0);
}

void LayerSettings::flipMusic()
{
    if (kv().getInt(kMusicKey, 0) != 0)
    {
        // Stored before the call, because tryPlayMusic checks the setting and would return at once
        // while it still said off.
        kv().setInt(kMusicKey, 0);
        tryPlayMusic();
        return;
    }
    kv().setInt(kMusicKey, 1);
    eng::Audio& audio = eng::Audio::instance();
    // With no id to name the track, the fallback stops all audio, not just music.
    if (musicId == -1)
        audio.stopAll();
    else
        audio.stop(musicId);
}

LayerSettings::PanelWidgets LayerSettings::findPanelWidgets(eng::Node* panel)
{
    using eng::ui::child;
    PanelWidgets w;
    w.close = child<eng::ui::Button>(panel, getTableString(kClose));
    w.close2 = child<eng::ui::Button>(panel, getTableString(kSecondClose));
    w.close2Text = child<eng::ui::Text>(w.close2, "Text");
    w.language = child<eng::ui::Button>(panel, getTableString(kLanguage));
    w.title = child<eng::ui::Text>(child<eng::Node>(panel, getTableString(kTitleHolder)), "Text");
    w.label = child<eng::ui::Text>(panel, getTableString(kLabel));
    w.flag = child<eng::Sprite>(panel, getTableString(kFlag));
    w.sound = child<eng::ui::Button>(panel, getTableString(kSound));
    // Both off marks have the same name, so each is looked up inside its own button and not in the
    // panel.
    w.soundOff = child<eng::Node>(w.sound, getTableString(kOffMark));
    w.music = child<eng::ui::Button>(panel, getTableString(kMusic));
    w.musicOff = child<eng::Node>(w.music, getTableString(kOffMark));
    w.quit = child<eng::ui::Button>(panel, getTableString(kQuitLevel));
    return w;
}

void LayerSettings::showPanelState(const PanelWidgets& widgets)
{
    LangText::setLangStringById(widgets.title, 29);
    LangText::setLangStringById(widgets.label, 30);
    LangText::setLangStringById(widgets.close2Text, 31);
    if (widgets.soundOff)
        widgets.soundOff->setVisible(kv().getInt(kSoundKey, 0) != 0);
    if (widgets.musicOff)
        widgets.musicOff->setVisible(kv().getInt(kMusicKey, 0) != 0);
    // File numbers start at 1, slots at 0: slot 0 uses the picture ending in _1.png.
    if (widgets.flag)
        widgets.flag->setFrame("device/decision/menu_bg13_ui_" + std::to_string(LangText::languageSlot() + 1) + ".png");
}

void LayerSettings::openLanguagePicker(eng::Node* popup)
{
    playSound("twostoryOnto_htt_zoo");
    // The name serves as a guard: while a picker is open under this popup, another tap adds no
    // second one.
    if (!popup->childByName(LayerLanguageSelect::kName))
        if (LayerLanguageSelect* picker = LayerLanguageSelect::create())
            popup->addChild(picker, 0, LayerLanguageSelect::kName);
}

LayerSettings* LayerSettings::create()
{
    return eng::makeObject<LayerSettings>();
}

const char* LayerSettings::layoutForTheme(int theme)
{
    return UiTheme::layoutForTheme(kLayouts, theme);
}

LayerSettings::~LayerSettings()
{
    // The observers capture this, so one left registered would be called on a destroyed popup at
    // the next notification.
    eng::Notifications::instance().removeAllObservers(this);
}

bool LayerSettings::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown");
    root_ = openCentredLayout(this, layoutForTheme(GameConfig::ui_theme), timeline_, 0, 20);

    using eng::ui::child;
    eng::Node* panel = popupPanel(root_);
    if (panel)
        panel->setScale(1.2f);
    widgets_ = findPanelWidgets(panel);
    inbox_ = child<eng::ui::Button>(panel, getTableString(kInbox));
    badge_ = child<eng::Node>(inbox_, getTableString(kBadge));
    badgeText_ = child<eng::ui::Text>(badge_, "Text");

    const PanelWidgets& w = widgets_;
    // The two close buttons share a tag and so behave alike.
    bindPopupButtons({{w.close, kTagClose},
                      {w.close2, kTagClose},
                      {w.language, kTagLanguage},
                      {w.sound, kTagSound},
                      {w.music, kTagMusic},
                      {w.quit, kTagQuitLevel},
                      {inbox_, kTagInbox}},
                     [this](eng::ui::Widget* widget, eng::ui::TouchEvent event) { onTouch(widget, event); });

    refresh();
    eng::Notifications& notifications = eng::Notifications::instance();
    for (const char* news : {InboxMails::kChangedNotification, "lang_changed"})
        notifications.addObserver(this, news,
                                  [this]
                                  {
                                      // The popup updates itself before it passes the news on, so
                                      // listeners to update_language run after its own texts and
                                      // badge have changed.
                                      refresh();
                                      eng::Notifications::instance().post("update_language");
                                  });
    return true;
}

void LayerSettings::refresh()
{
    const bool inLevel = type != 0;
    if (inbox_)
        inbox_->setVisible(!inLevel);
    if (widgets_.quit)
        widgets_.quit->setVisible(inLevel);
    // Inside a level the inbox button is hidden, so the unread count is not fetched. Outside, a
    // count of 0 hides the badge.
    if (!inLevel)
    {
        const int unread = LayerInbox::getUnreadCount();
        if (badge_)
            badge_->setVisible(unread > 0);
        if (badgeText_)
            badgeText_->setText(std::to_string(unread));
    }
    showPanelState(widgets_);
}

eng::Node* LayerSettings::flag() const
{
    return widgets_.flag;
}

void LayerSettings::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    switch (widget->tag())
    {
    case kTagClose:
        close();
        playSound("twostoryOnto_htt_zoo");
        return;
    case kTagLanguage:
        openLanguagePicker(this);
        return;
    case kTagSound:
        // The click is requested before the flip, so it is played under the setting the player is
        // about to change.
        playSound("twostoryOnto_htt_zoo");
        flipSound();
        refresh();
        return;
    case kTagMusic:
        playSound("twostoryOnto_htt_zoo");
        flipMusic();
        refresh();
        return;
    case kTagQuitLevel:
        // refresh hides the quit button in this state; a tap that arrives all the same has no
        // level to leave.
        if (type == 0)
            return;
        playSound("twostoryOnto_htt_zoo");
        {
            // The parent is taken before close starts to remove the popup, and the Ptr holds a
            // reference to it until the registered function has returned.
            eng::Ptr<eng::Node> host = parent();
            close();
            if (quitLevel())
                quitLevel()(host.get());
            else
                ENG_LOGW("settings: no way out of the level was registered");
        }
        return;
    case kTagInbox:
        playSound("twostoryOnto_htt_zoo");
        // The inbox is added beside the settings and not inside them, so it does not depend on
        // this popup staying open. The name check keeps it to one inbox per parent.
        if (parent() && !parent()->childByName(LayerInbox::kName))
            if (LayerInbox* inbox = LayerInbox::create())
                parent()->addChild(inbox, 0, LayerInbox::kName);
        return;
    default:
        return;
    }
}

void LayerSettings::close()
{
    // From here on onTouch ignores every button, including those that are not disabled below.
    closing_ = true;
    for (eng::ui::Button* button : {widgets_.close, widgets_.close2})
        if (button)
            button->setEnabled(false);
    closePopupLayout(this, timeline_.get(), true);
}
