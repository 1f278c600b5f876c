#pragma once
// The restart popup of the two ticket mini-games after the level-8 chest: its layout by UI theme,
// a message, a restart button and a label. Its close and restart buttons do the same: the popup
// closes, the event's path starts again at level 1 and the entry screen found under its name in
// the popup's parent lays the path out again.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"
#include "src/core/UiTheme.h"

#include <string>

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMiniGameRestart : public eng::Node
{
public:
    bool init() override;
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);

protected:
    struct Spec
    {
        const UiTheme::ByTheme* layouts = nullptr; // by UI theme
        const char* rootName = "";
        /// Language texts: the message laid out in messageLines lines, the restart button's
        /// label, the further label.
        int messageText = 0;
        int messageLines = 1;
        int restartText = 0;
        int labelText = 0;
    };
    explicit LayerMiniGameRestart(Spec spec) : spec_(spec) {}
    /// Starts the event's path again (saved).
    virtual void restartPath() = 0;
    /// The name of the entry screen in the parent.
    virtual std::string entryName() const = 0;

private:
    Spec spec_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
