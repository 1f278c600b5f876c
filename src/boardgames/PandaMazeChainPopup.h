#pragma once
// The form of the build chain's last three popups (building finished, congratulation, next
// building): the maze popup with its title pair, a body text on entry 171 and one button whose
// first tap runs the popup's step.

#include "src/boardgames/PandaMazePopup.h"

#include "engine/scene/Node.h"

#include <string_view>

namespace eng::ui
{
class Button;
}

class LayerPandaMazeBuild;

class PandaMazeChainPopup : public eng::Node
{
public:
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    eng::ui::Button* button() const { return button_; }

protected:
    struct Form
    {
        int layoutEntry = 0;
        std::string_view rootName;
        int titleText = 0;
        int bodyText = 0;
        int bodyLines = 0; // 0: set as it is
        bool wideButton = false; // the 69 skin instead of the 85 one
        int buttonText = 144;    // language-table text of the button
    };
    bool build(const Form& form);
    /// What the button's first tap does.
    virtual void onTap() = 0;
    /// The closing sound and frames 80..100.
    void playClose();
    /// The build screen among the popup's siblings, or null.
    LayerPandaMazeBuild* findBuild() const;
    /// Adds `next` to the popup's parent under `name` (nothing without a parent).
    void handOver(eng::Node* next, std::string_view name);

    MazePopupParts parts_;

private:
    eng::ui::Button* button_ = nullptr;
    bool tapped_ = false;
};
