#pragma once
// The settings popup: sound and music switches, the language picker, and by where it was opened
// the inbox (on the map) or the way out of the level. Its statics are the switches the rest of
// the game reads and the start of the background music.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng
{
class Sprite;
}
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
    /// The way out of the level that the in-level entry opens on the popup's host (the card
    /// table fills it at launch).
    static void setQuitLevel(void (*openQuit)(eng::Node* host));

    /// The widgets of the settings layouts' panel that this popup and the runner's pause menu share.
    struct PanelWidgets
    {
        eng::ui::Button* close = nullptr;
        eng::ui::Button* close2 = nullptr;
        eng::ui::Text* close2Text = nullptr;
        eng::ui::Button* language = nullptr;
        eng::ui::Text* title = nullptr;
        eng::ui::Text* label = nullptr;
        eng::Sprite* flag = nullptr;
        eng::ui::Button* sound = nullptr;
        eng::Node* soundOff = nullptr;
        eng::ui::Button* music = nullptr;
        eng::Node* musicOff = nullptr;
        eng::ui::Button* quit = nullptr;
    };
    /// Looks them up under panel, in the order above (placeholders where the layout has none).
    static PanelWidgets findPanelWidgets(eng::Node* panel);
    /// The title, label and second close texts, the off marks of the stored sound and music
    /// switches, and the flag of the language in use.
    static void showPanelState(const PanelWidgets& widgets);
    /// The tap sound, then the language picker on popup unless one is open there.
    static void openLanguagePicker(eng::Node* popup);

    static LayerSettings* create();
    bool init() override;
    ~LayerSettings() override;
    const char* typeName() const override { return "LayerSettings"; }
    static const char* layoutForTheme(int theme);

    void refresh();
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* closeButton() const { return widgets_.close; }
    eng::ui::Button* languageButton() const { return widgets_.language; }
    eng::ui::Button* soundButton() const { return widgets_.sound; }
    eng::ui::Button* musicButton() const { return widgets_.music; }
    eng::ui::Button* quitLevelButton() const { return widgets_.quit; }
    eng::ui::Button* inboxButton() const { return inbox_; }
    eng::Node* soundOffMark() const { return widgets_.soundOff; }
    eng::Node* musicOffMark() const { return widgets_.musicOff; }
    eng::Node* inboxBadge() const { return badge_; }
    eng::ui::Text* inboxBadgeText() const { return badgeText_; }
    eng::Node* flag() const;
    eng::ui::Text* label() const { return widgets_.label; }

private:
    void close();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    PanelWidgets widgets_;
    eng::ui::Button* inbox_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    bool closing_ = false;
};
