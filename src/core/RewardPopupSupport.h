#pragma once
// Pieces the core popups share: the centred layout with its dim layer and opening frames, the
// panel their widgets sit in, the point rewards fly to, the press look of their buttons, and a
// handle that tells a delayed call whether its popup is still alive.

#include "src/core/PopupLayout.h"

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"

#include <memory>
#include <string_view>

namespace eng
{
class Node;
namespace ui
{
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

/// Loads the layout, adds it to popup and moves it right by the layout offset of the design width.
eng::ui::LayoutRoot* loadCentredLayout(eng::Node* popup, std::string_view layout);
/// A black layer of alpha 170 sized to the root's background (string-table entry 6), scaled 1.2,
/// that takes the touches around the popup's panel (addTouchDim).
void addPopupDim(eng::ui::LayoutRoot* root, DimOver over = DimOver::ItsLayer);
/// loadCentredLayout and addPopupDim, then the root's timeline, kept in `timeline`, playing frames
/// from..to once. The root.
eng::ui::LayoutRoot* openCentredLayout(eng::Node* popup, std::string_view layout, eng::Ptr<eng::ui::Timeline>& timeline,
                                       int from, int to);
/// The panel a popup layout holds its widgets in: string-table entry 41, then entry 7 inside it
/// (placeholders where the layout has none).
eng::Node* popupPanel(eng::Node* root);
/// Where rewards fly: the coin counter of the main map (84 left of it), or the top right corner of
/// the design size while no counter has been set up.
eng::Vec2 coinCounterTarget();
/// Pressed: scale 0.95 and grey 180; released or cancelled: scale 1 and white.
void pressFeedback(eng::ui::Widget* widget, eng::ui::TouchEvent event);

/// Cleared when its owner dies; delayed calls check it before they touch the owner.
class AliveToken
{
public:
    AliveToken() : alive_(std::make_shared<bool>(true)) {}
    ~AliveToken() { *alive_ = false; }
    AliveToken(const AliveToken&) = delete;
    AliveToken& operator=(const AliveToken&) = delete;
    std::shared_ptr<const bool> handle() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};
