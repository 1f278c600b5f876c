#include "src/core/UiTheme.h"
#include "src/core/LayerSettings.h"

#include "src/cardgame/LayerConfirmQuitLevel.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/LayerInbox.h"
#include "src/core/LayerLanguageSelect.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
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

int LayerSettings::type = 0;
int LayerSettings::musicId = -1;

namespace
{

// String-table entries of the popup's widgets.
constexpr int kPanel = 41;
constexpr int kInnerPanel = 7;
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

} // namespace

bool LayerSettings::isSoundOn()
{
    return ::isSoundOn();
}

bool LayerSettings::isMusicOn()
{
    return kv().getInt(kMusicKey, 0) == 0;
}

void LayerSettings::tryPlayMusic()
{
    if (!isMusicOn())
        return;
    eng::Audio& audio = eng::Audio::instance();
    if (musicId != -1 && audio.isPlaying(musicId))
        return;
    musicId = audio.playMusic(kMusicFile, true);
}

void LayerSettings::flipSound()
{
    kv().setInt(kSoundKey, kv().getInt(kSoundKey, 0) == 0 ? 1 : 0);
}

void LayerSettings::flipMusic()
{
    if (kv().getInt(kMusicKey, 0) != 0)
    {
        kv().setInt(kMusicKey, 0);
        tryPlayMusic();
        return;
    }
    kv().setInt(kMusicKey, 1);
    eng::Audio& audio = eng::Audio::instance();
    if (musicId == -1)
        audio.stopAll();
    else
        audio.stop(musicId);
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
    eng::Notifications::instance().removeAllObservers(this);
}

bool LayerSettings::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown");
    root_ = loadCentredLayout(this, layoutForTheme(GameConfig::ui_theme));
    addPopupDim(root_);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 20, false);

    using eng::ui::child;
    eng::Node* panel = child<eng::Node>(child<eng::Node>(root_, getTableString(kPanel)), getTableString(kInnerPanel));
    if (panel)
        panel->setScale(1.2f);
    close_ = child<eng::ui::Button>(panel, getTableString(kClose));
    close2_ = child<eng::ui::Button>(panel, getTableString(kSecondClose));
    close2Text_ = close2_ ? child<eng::ui::Text>(close2_, "Text") : nullptr;
    language_ = child<eng::ui::Button>(panel, getTableString(kLanguage));
    titleText_ = child<eng::ui::Text>(child<eng::Node>(panel, getTableString(kTitleHolder)), "Text");
    label_ = child<eng::ui::Text>(panel, getTableString(kLabel));
    flag_ = child<eng::Sprite>(panel, getTableString(kFlag));
    sound_ = child<eng::ui::Button>(panel, getTableString(kSound));
    soundOff_ = sound_ ? child<eng::Node>(sound_, getTableString(kOffMark)) : nullptr;
    music_ = child<eng::ui::Button>(panel, getTableString(kMusic));
    musicOff_ = music_ ? child<eng::Node>(music_, getTableString(kOffMark)) : nullptr;
    quit_ = child<eng::ui::Button>(panel, getTableString(kQuitLevel));
    inbox_ = child<eng::ui::Button>(panel, getTableString(kInbox));
    badge_ = inbox_ ? child<eng::Node>(inbox_, getTableString(kBadge)) : nullptr;
    badgeText_ = badge_ ? child<eng::ui::Text>(badge_, "Text") : nullptr;

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); };
    for (auto [button, tag] :
         {std::pair{close_, kTagClose}, std::pair{close2_, kTagClose}, std::pair{language_, kTagLanguage},
          std::pair{sound_, kTagSound}, std::pair{music_, kTagMusic}, std::pair{quit_, kTagQuitLevel},
          std::pair{inbox_, kTagInbox}})
        if (button)
        {
            button->setTag(tag);
            button->setTouchCallback(handler);
        }

    refresh();
    eng::Notifications& notifications = eng::Notifications::instance();
    for (const char* news : {InboxMails::kChangedNotification, "lang_changed"})
        notifications.addObserver(this, news,
                                  [this]
                                  {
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
    if (quit_)
        quit_->setVisible(inLevel);
    if (!inLevel)
    {
        const int unread = LayerInbox::getUnreadCount();
        if (badge_)
            badge_->setVisible(unread > 0);
        if (badgeText_)
            badgeText_->setText(std::to_string(unread));
    }
    LangText::setLangStringById(titleText_, 29);
    LangText::setLangStringById(label_, 30);
    LangText::setLangStringById(close2Text_, 31);
    if (soundOff_)
        soundOff_->setVisible(kv().getInt(kSoundKey, 0) != 0);
    if (musicOff_)
        musicOff_->setVisible(kv().getInt(kMusicKey, 0) != 0);
    if (auto* flag = dynamic_cast<eng::Sprite*>(flag_))
        flag->setFrame("device/decision/menu_bg13_ui_" + std::to_string(LangText::languageSlot() + 1) + ".png");
}

void LayerSettings::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended || closing_)
        return;
    switch (widget->tag())
    {
    case kTagClose:
        close();
        playSound("twostoryOnto_htt_zoo");
        return;
    case kTagLanguage:
        playSound("twostoryOnto_htt_zoo");
        if (!childByName(LayerLanguageSelect::kName))
            if (LayerLanguageSelect* picker = LayerLanguageSelect::create())
                addChild(picker, 0, LayerLanguageSelect::kName);
        return;
    case kTagSound:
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
        if (type == 0)
            return;
        playSound("twostoryOnto_htt_zoo");
        {
            eng::Ptr<eng::Node> host = parent();
            close();
            LayerConfirmQuitLevel::openQuitPopup(host.get(), true);
        }
        return;
    case kTagInbox:
        playSound("twostoryOnto_htt_zoo");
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
    closing_ = true;
    if (close_)
        close_->setEnabled(false);
    if (close2_)
        close2_->setEnabled(false);
    timeline_->play(80, 100, false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
    playSound("twostoryOnto_thi_tall");
}
