#include "src/runner/LayerRunSetting.h"

#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/LayerLanguageSelect.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/minigames/MiniGamePopup.h"
#include "src/runner/LayerRunQuitLevel.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
// String-table entries of the settings layouts' widgets (the game's settings use the same files).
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

bool muted(const char* key)
{
    return eng::KeyValueStore::shared().getInt(key, 0) != 0;
}
} // namespace

LayerRunSetting* LayerRunSetting::create()
{
    return eng::makeObject<LayerRunSetting>();
}

LayerRunSetting::~LayerRunSetting()
{
    eng::Notifications::instance().removeAllObservers(this);
}

bool LayerRunSetting::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, LayerSettings::layoutForTheme(GameConfig::ui_theme), kRootName);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    close_ = child<eng::ui::Button>(panel, getTableString(kClose));
    close2_ = child<eng::ui::Button>(panel, getTableString(kSecondClose));
    close2Text_ = child<eng::ui::Text>(close2_, "Text");
    language_ = child<eng::ui::Button>(panel, getTableString(kLanguage));
    title_ = child<eng::ui::Text>(child<eng::Node>(panel, getTableString(kTitleHolder)), "Text");
    label_ = child<eng::ui::Text>(panel, getTableString(kLabel));
    flag_ = child<eng::Sprite>(panel, getTableString(kFlag));
    sound_ = child<eng::ui::Button>(panel, getTableString(kSound));
    soundOff_ = child<eng::Node>(sound_, getTableString(kOffMark));
    music_ = child<eng::ui::Button>(panel, getTableString(kMusic));
    musicOff_ = child<eng::Node>(music_, getTableString(kOffMark));
    quit_ = child<eng::ui::Button>(panel, getTableString(kQuitLevel));
    if (eng::Node* inbox = eng::ui::findChild(panel, getTableString(244)))
        inbox->setVisible(false);
    for (auto [b, tag] :
         {std::pair{close_, kTagClose}, std::pair{close2_, kTagClose}, std::pair{language_, kTagLanguage},
          std::pair{sound_, kTagSound}, std::pair{music_, kTagMusic}, std::pair{quit_, kTagQuit}})
        if (b)
        {
            b->setTag(tag);
            b->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
        }
    updateView();
    eng::Notifications::instance().addObserver(this, "lang_changed",
                                               [this]
                                               {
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
        return close_;
    case kTagLanguage:
        return language_;
    case kTagSound:
        return sound_;
    case kTagMusic:
        return music_;
    case kTagQuit:
        return quit_;
    default:
        return nullptr;
    }
}

void LayerRunSetting::updateView()
{
    LangText::setLangStringById(title_, 29);
    LangText::setLangStringById(label_, 30);
    LangText::setLangStringById(close2Text_, 31);
    if (soundOff_)
        soundOff_->setVisible(muted(LayerSettings::kSoundKey));
    if (musicOff_)
        musicOff_->setVisible(muted(LayerSettings::kMusicKey));
    if (flag_)
        flag_->setFrame("device/decision/menu_bg13_ui_" + std::to_string(LangText::languageSlot() + 1) + ".png");
}

void LayerRunSetting::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    switch (sender->tag())
    {
    case kTagClose:
        closing_ = true;
        if (timeline_)
            timeline_->play(80, 100, false);
        runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
        playSound("twostoryOnto_thi_tall");
        eng::Stage::instance().popScene();
        return;
    case kTagLanguage:
        playSound("twostoryOnto_htt_zoo");
        if (!childByName(LayerLanguageSelect::kName))
            if (LayerLanguageSelect* picker = LayerLanguageSelect::create())
                addChild(picker, 0, LayerLanguageSelect::kName);
        return;
    case kTagSound:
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
        if (eng::Node* host = parent(); host && !host->childByName(LayerRunQuitLevel::kName))
            if (LayerRunQuitLevel* quit = LayerRunQuitLevel::create())
                host->addChild(quit, 0, LayerRunQuitLevel::kName);
        return;
    default:
        return;
    }
}
