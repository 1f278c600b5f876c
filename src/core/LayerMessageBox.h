#pragma once
// The generic message popup: a title, a message and one button, all language table texts, in a
// layout the caller names; optionally in the UI theme's skins.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

#include <string_view>

namespace eng::ui
{
class Button;
class Image;
class LayoutRoot;
class Text;
class Timeline;
} // namespace eng::ui

class LayerMessageBox : public eng::Node
{
public:
    /// The popup itself; build it with init(layout, ...).
    static LayerMessageBox* create();
    /// create() and init(layout, ...) in one.
    static LayerMessageBox* create(std::string_view layout, int titleId, int messageId, int buttonId, int lines,
                                   bool skin);
    /// Plays the opening sound.
    bool init() override;
    /// Builds the popup from the layout; the message is wrapped into `lines` lines when that is 2
    /// or more.
    bool init(std::string_view layout, int titleId, int messageId, int buttonId, int lines, bool skin);
    const char* typeName() const override { return "LayerMessageBox"; }

    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Text* titleLabel() const { return title_; }
    eng::ui::Image* titleImage() const { return titleImage_; }
    eng::ui::Text* messageLabel() const { return message_; }
    eng::ui::Text* buttonLabel() const { return buttonLabel_; }
    eng::ui::Button* okButton() const { return ok_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    bool isClosing() const { return closing_; }

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* title_ = nullptr;
    eng::ui::Image* titleImage_ = nullptr;
    eng::ui::Text* message_ = nullptr;
    eng::ui::Text* buttonLabel_ = nullptr;
    eng::ui::Button* ok_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    bool closing_ = false;
};
