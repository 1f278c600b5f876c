#pragma once
// The runner's pause menu, shown in a pause scene over the run: sound, music, the language picker
// and the way out of the level. Closing it pops the pause scene and the run goes on.

#include "src/core/LayerSettings.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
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
    eng::Node* soundOffMark() const { return widgets_.soundOff; }
    eng::Node* musicOffMark() const { return widgets_.musicOff; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    LayerSettings::PanelWidgets widgets_;
    bool closing_ = false;
};
