#pragma once
// The runner's pause menu, shown in a pause scene over the run: sound, music, the language picker
// and the way out of the level. Closing it pops the pause scene and the run goes on.

#include "src/core/LayerSettings.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng
{
class Sprite;
}
namespace eng::ui
{
class Button;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerRunSetting : public eng::Node
{
public:
    static constexpr const char* kRootName = "LayerRunSettingRoot";
    enum Tag : int
    {
        kTagClose = 0,
        kTagLanguage = 1,
        kTagSound = 2,
        kTagMusic = 3,
        kTagQuit = 4,
    };

    /// The background music's audio id (-1 while none was started): the game's one music id.
    static inline int& musicId = LayerSettings::musicId;
    /// Starts the looped music unless "music" mutes it or it is playing already.
    static void playMusic() { LayerSettings::tryPlayMusic(); }

    static LayerRunSetting* create();
    bool init() override;
    ~LayerRunSetting() override;
    const char* typeName() const override { return "LayerRunSetting"; }

    void updateView();
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    eng::ui::Button* button(int tag) const;
    eng::Node* soundOffMark() const { return soundOff_; }
    eng::Node* musicOffMark() const { return musicOff_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* close2_ = nullptr;
    eng::ui::Button* language_ = nullptr;
    eng::ui::Button* sound_ = nullptr;
    eng::ui::Button* music_ = nullptr;
    eng::ui::Button* quit_ = nullptr;
    eng::Node* soundOff_ = nullptr;
    eng::Node* musicOff_ = nullptr;
    eng::ui::Text* title_ = nullptr;
    eng::ui::Text* label_ = nullptr;
    eng::ui::Text* close2Text_ = nullptr;
    eng::Sprite* flag_ = nullptr;
    bool closing_ = false;
};
