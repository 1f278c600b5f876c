#pragma once
// The settings popup: sound and music switches, the language picker, and by where it was opened
// the inbox (on the map) or the way out of the level. Its statics are the switches the rest of
// the game reads and the start of the background music.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerSettings : public eng::Node
{
public:
    /// The name every opener adds the popup under.
    static constexpr const char* kName = "LayerSetting";
    static constexpr const char* kSoundKey = "sound";
    static constexpr const char* kMusicKey = "music";
    static constexpr const char* kMusicFile = "rainfall/twostoryOnto_bui_germany.mp3";
    static constexpr int kTagClose = 0;
    static constexpr int kTagLanguage = 1;
    static constexpr int kTagSound = 2;
    static constexpr int kTagMusic = 3;
    static constexpr int kTagQuitLevel = 4;
    static constexpr int kTagInbox = 5;

    /// 0 opened on the map, 1 in a level; the opener sets it just before creating the popup.
    static int type;
    /// The background music's audio id; -1 while none was started.
    static int musicId;

    /// "sound" is 0 (the default).
    static bool isSoundOn();
    /// "music" is 0 (the default).
    static bool isMusicOn();
    /// With music on, starts the background music looped unless it is playing already.
    static void tryPlayMusic();
    /// Mutes or unmutes the sound effects.
    static void flipSound();
    /// Unmuting starts the music; muting stops it (all audio while none was started).
    static void flipMusic();

    static LayerSettings* create();
    bool init() override;
    ~LayerSettings() override;
    const char* typeName() const override { return "LayerSettings"; }
    static const char* layoutForTheme(int theme);

    void refresh();
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Button* secondCloseButton() const { return close2_; }
    eng::ui::Button* languageButton() const { return language_; }
    eng::ui::Button* soundButton() const { return sound_; }
    eng::ui::Button* musicButton() const { return music_; }
    eng::ui::Button* quitLevelButton() const { return quit_; }
    eng::ui::Button* inboxButton() const { return inbox_; }
    eng::Node* soundOffMark() const { return soundOff_; }
    eng::Node* musicOffMark() const { return musicOff_; }
    eng::Node* inboxBadge() const { return badge_; }
    eng::ui::Text* inboxBadgeText() const { return badgeText_; }
    eng::Node* flag() const { return flag_; }
    eng::ui::Text* label() const { return label_; }

private:
    void close();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* close2_ = nullptr;
    eng::ui::Text* close2Text_ = nullptr;
    eng::ui::Button* language_ = nullptr;
    eng::ui::Text* titleText_ = nullptr;
    eng::ui::Text* label_ = nullptr;
    eng::Node* flag_ = nullptr;
    eng::ui::Button* sound_ = nullptr;
    eng::Node* soundOff_ = nullptr;
    eng::ui::Button* music_ = nullptr;
    eng::Node* musicOff_ = nullptr;
    eng::ui::Button* quit_ = nullptr;
    eng::ui::Button* inbox_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    bool closing_ = false;
};
