#pragma once
// The level pass's map icon: the levels done towards the next tier, the number of claimable items
// on its badge; a tap opens the pass screen. It refreshes on "update_farm_pass_icon".

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <string>

namespace eng::ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeFlowerPassIcon : public eng::Node
{
public:
    static constexpr const char* kRootName = "FlowerPassIconRoot";
    /// The layout of a UI theme.
    static std::string layoutFile(int uiTheme);

    static NodeFlowerPassIcon* create();
    bool init() override;
    ~NodeFlowerPassIcon() override;
    const char* typeName() const override { return "NodeFlowerPassIcon"; }

    void updateView();
    void onUpdateNotification() { updateView(); }
    void setNodes(eng::Node*, eng::Node*) {}
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::LayoutRoot* root() const { return root_; }
    eng::ui::Button* button() const { return button_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::ui::Text* progressText() const { return progressText_; }
    eng::ui::ProgressBar* progressBar() const { return progressBar_; }

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::ui::ProgressBar* progressBar_ = nullptr;
    eng::ui::Text* progressText_ = nullptr;
};
