#pragma once
// The merge screen's orders button: locked until the first collection milestone, a badge while
// some order can be handed in, refreshed on every board save ("merge_plate_data_change"); a tap
// opens the orders board. Also the recount of the orders' owned items from the board's census.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class ItemMergeOrderIcon : public eng::Node
{
public:
    static constexpr const char* kNodeName = "ItemOrderIcon";

    /// Recounts every order's held items from `LayerMergeBoard::itemDatas` (board and storage);
    /// true when some order is ready. Nothing changes with no census or no orders.
    static bool refreshOwnedCounts();

    static ItemMergeOrderIcon* create();
    ~ItemMergeOrderIcon() override;
    const char* typeName() const override { return "ItemMergeOrderIcon"; }

    void setNodes(eng::Node* node, eng::Node* parent);
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* button() const { return button_; }
    eng::Node* badge() const { return badge_; }
    eng::Node* lock() const { return lock_; }

private:
    eng::Ptr<eng::Node> node_;
    eng::Node* popupParent_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::Node* lock_ = nullptr;
};
