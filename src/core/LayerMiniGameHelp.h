#pragma once
// The help page of the two ticket mini-games: its own layout over a darker dim, the title (text
// 504 in two lines), three texts, the language's title picture or text, and a close button. Each
// event names its layout and root.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMiniGameHelp : public eng::Node
{
public:
    bool init() override;
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);

protected:
    /// The layout of string-table entry `layoutEntry`, its root named `rootName`.
    LayerMiniGameHelp(int layoutEntry, const char* rootName) : layoutEntry_(layoutEntry), rootName_(rootName) {}

private:
    int layoutEntry_;
    const char* rootName_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
