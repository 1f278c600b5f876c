#pragma once
// The farm bar of the main scene: the current chapter's stars spent of its total and its two
// crops; a tap opens the chapter select, and a star flies into it after a build.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Image;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeFarmBar : public eng::Node
{
public:
    static NodeFarmBar* create();
    bool init() override;
    const char* typeName() const override { return "NodeFarmBar"; }

    /// Binds the bar to the scene's farm bar node and adds itself to parent.
    void setNodes(eng::Node* node, eng::Node* parent);
    void updateView();
    /// A star flies from the screen's middle into the bar, which then refreshes.
    void collectEffect();

    eng::ui::Text* progressLabel() const { return label_; }
    eng::ui::ProgressBar* progressBar() const { return bar_; }
    eng::ui::Button* button() const { return button_; }

private:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Node* node_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Image* crops_[2] = {};
    eng::ui::Text* titles_[2] = {};
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::ui::Text* label_ = nullptr;
    int chapter_ = 0;
    int spentShown_ = 0;
    int chapterStars_ = 0;
};
