#pragma once
// The free-coins icon of the main map: the watches left as a badge while a video is ready, the
// time to the next watch when none is left; a tap opens the free-coins popup.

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

class NodeFreeCoinsIcon : public eng::Node
{
public:
    static NodeFreeCoinsIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeFreeCoinsIcon"; }

    void updateView();
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* button() const { return button_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::ui::Text* statusText() const { return status_; }

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* image_ = nullptr;
    eng::ui::Text* status_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
};
