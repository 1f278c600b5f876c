#pragma once
// The merge board's chests by kind, counted under "merge_chest_count" + kind (kind 0 starts at
// 2), the merge tickets won on the card table ("merge_ticket"), 15 of which make a chest of kind
// 0, and the chest widgets of the merge screen: the highest kind with chests shows, a tap drops
// the chest's items onto the board (or opens the chest store when none is left).
//
// A chest opened or made from tickets is written at once, with the drop or the tickets it came
// from; the widgets show the count as before until the opening ends or the flying chest lands.

#include "src/merge/LayerMergeBoard.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>

namespace eng::ui
{
class Button;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class ItemMergeChest : public eng::Node
{
public:
    static constexpr int kKinds = 4;
    static constexpr int kTicketsPerChest = 15;
    static constexpr const char* kNodeName = "ItemBlueChest";
    static constexpr const char* kChangedNotification = "merge_chest_changed";
    static constexpr float kOpenSeconds = 1.8f;
    static constexpr float kTicketDelay = 0.5833f;
    /// Set once the daily video chest has told the chest widgets it is showing; not persisted.
    static bool bUpdate;

    static std::string countKey(int kind);
    static int count(int kind);
    /// Stores max(0, count + n); posts "daily_merge_reward_chest_times_change" then
    /// "merge_chest_changed".
    static void addChests(int n, int kind);
    /// "merge_ticket"; a negative stored value reads 0.
    static int getTickets();
    /// "merge_ticket" + n (n alone over a negative stored value).
    static void addTickets(int n);
    /// A new run: 2 chests of kind 0, none of kinds 1..3.
    static void reset();
    /// The count the widgets show: the stored one, less chests still flying in, plus chests
    /// still opening.
    static int shownCount(int kind);
    /// Free cells a chest of that kind needs to open.
    static int cellsNeeded(int kind);
    /// Chests written now that the widgets show only when their flight lands (showLanded).
    static void holdBack(int kind, int n);
    static void showLanded(int kind, int n);
    /// Forgets the shown offsets (a replaced store, as in tests).
    static void resetShown();

    static ItemMergeChest* create();
    ~ItemMergeChest() override;
    const char* typeName() const override { return "ItemMergeChest"; }

    void setNodes(eng::Node* root, eng::Node* parent, int kind);
    /// The board the chest drops onto and the storage button its guide points at.
    void setBoard(LayerMergeBoard* board, eng::Node* storageButton);
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The tap: opens one chest, or the store, or shows the no-room tip.
    void open();

    int kind() const { return kind_; }
    eng::Node* root() const { return root_.get(); }
    eng::ui::Button* button() const { return button_; }
    eng::ui::Text* countText() const { return countText_; }

private:
    void convertTickets();

    static std::array<int, kKinds>& shownOffsets();

    int kind_ = 0;
    eng::Ptr<eng::Node> root_;
    eng::Node* parentNode_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* countText_ = nullptr;
    eng::Ptr<LayerMergeBoard> board_;
    eng::Ptr<eng::Node> storageButton_;
};
