#pragma once
// The base of the level pass's and the monthly quest's map icons: a themed layout whose button
// opens the kind's screen, a badge with the claimable count, and a bar and text of the levels done
// towards the next tier; it refreshes on the kind's notification.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace eng::ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodePassIcon : public eng::Node
{
public:
    ~NodePassIcon() override;

    virtual void updateView() = 0;
    void onUpdateNotification() { updateView(); }
    void setNodes(eng::Node*, eng::Node*) {}
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::LayoutRoot* root() const { return root_; }
    eng::ui::Button* button() const { return button_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::ui::Text* progressText() const { return progressText_; }
    eng::ui::ProgressBar* progressBar() const { return progressBar_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

protected:
    /// popup: the map's popup number of the kind's screen.
    explicit NodePassIcon(int popup) : popup_(popup) {}
    /// Loads the layout file, names its root and scales it, and adds it.
    void loadLayout(const std::string& file, const char* rootName, float scale);
    /// Holds the layout's timeline at frame 0 and binds the button, the badge and the progress.
    void bindParts();
    /// Refreshes on the notification from now on.
    void observe(const char* notification);
    /// The bar and the text "levels/10".
    void showProgress(int levels);
    void showBadge(int count, bool visible);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::ui::ProgressBar* progressBar_ = nullptr;
    eng::ui::Text* progressText_ = nullptr;

private:
    int popup_;
};
