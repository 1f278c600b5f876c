#pragma once
// The merge item information popup: every level of an item's chain, the discovered ones with
// their picture, and on the levels that produce items a marker that opens a bubble of products.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace eng::ui
{
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeItemInfo : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMergeInfomation";
    static constexpr int kSlots = 16;

    /// Language text (type + 449).
    static std::string getChainTitle(int type);

    static LayerMergeItemInfo* create();
    /// Opens the popup for the item at z 1 on the merge screen holding `from` (else the board's
    /// parent) unless one is open there; the popup, or null.
    static LayerMergeItemInfo* openOnShell(eng::Node* from, int type, int level);
    bool init() override;
    const char* typeName() const override { return "LayerMergeItemInfo"; }
    void setType(int type, int level);
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    /// Slot i, 1..16.
    eng::Node* slot(int i) const;
    eng::ui::Text* nameText() const { return name_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* name_ = nullptr;
    eng::Node* icon_ = nullptr;
    eng::Node* slots_ = nullptr;
    bool closing_ = false;
};
