#pragma once
// The map icon of the panda bingo event: its time left (formatTime), a badge with the draws the
// tickets pay for, and a tap that opens the event layer.

#include "src/core/NodeEventIcon.h"

namespace eng::ui
{
class Text;
}

class NodeBingoIcon : public NodeEventIcon
{
public:
    NodeBingoIcon();
    static NodeBingoIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeBingoIcon"; }

    /// The time left and the badge; the icon hides while the event has no time left.
    void refresh();
    /// Adds the event layer to the main scene under its name, unless it is open.
    void openEvent() override;
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }

    /// The countdown background of UI themes 1..6.
    static const char* themeFrame(int theme);

private:
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
};
