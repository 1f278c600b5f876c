#pragma once
// The popup that introduces the villa on the map: a panda pet speaks, and the player buys the
// next furniture of the current house with stars or closes the popup. A buy or close acts once:
// the popup takes no further taps while it closes.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <functional>

namespace eng
{
class Skeleton;
namespace ui
{
class Button;
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class VillaBase;

class LayerVillaGuide : public eng::Node
{
public:
    static LayerVillaGuide* create();
    bool init() override;
    const char* typeName() const override { return "LayerVillaGuide"; }

    /// Page 1 is the map's; it marks the guide as shown ("firstClearHouse").
    void show(int page);
    void close();
    void onVillaGuideTap(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    void refresh() {}

    /// The touch gate: taps act only while isBlocked() is false, and the next-page button blocks
    /// for 0.75 s. By default the map's (MapScene::isTouchBlocked); without a map taps act.
    void setTouchGate(std::function<bool()> isBlocked, std::function<void(bool)> setBlocked);

    eng::ui::Text* textLabel() const { return text_; }
    eng::ui::LayoutRoot* root() const { return root_; }
    bool isClosing() const { return closing_; }

private:
    VillaBase* villa() const;
    void buy();
    void nextPage();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Skeleton* pointer_ = nullptr;
    eng::ui::Text* text_ = nullptr;
    std::function<bool()> isBlocked_;
    std::function<void(bool)> setBlocked_;
    bool closing_ = false;
};
