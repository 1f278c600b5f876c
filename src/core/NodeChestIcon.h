#pragma once
// The look and taps of the map's two chest icons (the star chest and the level chest): the
// progress bar and count, the "full" animation, the pointing finger until the chest has been
// opened once, the tooltip of a chest that is not full, and the chest popup of a full one.
// Each chest's count and requirement are its own class's statics.

#include "engine/base/RefCounted.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace eng
{
class Skeleton;
namespace ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class NodeChestIcon : public eng::Node
{
public:
    ~NodeChestIcon() override;

    /// Builds the icon on parent; a full chest opens its popup on popupHost.
    void setNodes(eng::Node* parent, eng::Node* popupHost);
    void updateView();
    /// Closes an open tooltip; whether it was open.
    bool closeTooltip();
    void onTap(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    bool isTooltipOpen() const { return tooltipOpen_; }
    eng::ui::Button* button() const { return button_; }
    eng::Skeleton* chest() const { return chest_; }
    eng::ui::Text* countLabel() const { return count_; }
    eng::ui::Text* titleLabel() const { return title_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::Node* fullNode() const { return full_; }
    bool hasFinger() const { return childByName("guide") != nullptr; }

    struct Kind
    {
        const char* skeleton;
        const char* atlas;
        const char* guideKey;
        const char* refreshNotification;
        int popupType;
        bool fingerOnlyWhenTurningFull;
        int titleText; // language text of the chest's own name
    };

protected:
    explicit NodeChestIcon(const Kind& kind) : kind_(kind) {}

    virtual int chestCount() const = 0;
    virtual void setChestCount(int n) = 0;
    virtual int needed() const = 0;
    virtual bool hasPerk() const = 0;

private:
    /// The chest of the other kind on the map, whose tooltip a tap closes.
    NodeChestIcon* other() const;
    void addFinger();
    void openChest();

    Kind kind_;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::TouchListener> listener_;
    eng::Skeleton* chest_ = nullptr;
    eng::ui::Button* button_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* barHolder_ = nullptr;
    eng::ui::Text* title_ = nullptr;
    eng::ui::Text* count_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::Node* full_ = nullptr;
    eng::Node* notFull_ = nullptr;
    eng::Node* tooltip_ = nullptr;
    eng::Node* popupHost_ = nullptr;
    bool tooltipOpen_ = false;
};
