#pragma once
// The information popup of the three box chains (26 coins box, 27 wild box, 28 mix box): a tab per
// box level and, for the selected one, the items that box can give.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <vector>

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeItemBirthInfo : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMergeInfomationBirth";

    struct Entry
    {
        int type;
        int level;
        int share;
    };

    /// The contents of box chain `type` at `level` (1-based); empty outside the tables.
    static std::vector<Entry> contents(int type, int level);
    /// The box chain's number of levels: 4 for the coins box, 3 for the others.
    static int levelCount(int type);

    static LayerMergeItemBirthInfo* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeItemBirthInfo"; }
    void setType(int type, int level);
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Node* tab(int j) const;
    eng::Node* cell(int i) const;
    int selectedLevel() const { return level_; }

private:
    int type_ = 26;
    int level_ = 1;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* panel_ = nullptr;
    eng::Node* cells_ = nullptr;
    eng::Node* tabs_ = nullptr;
    bool closing_ = false;
};
