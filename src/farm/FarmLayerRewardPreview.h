#pragma once
// The reward list of a farm build step: shows the entry of the current build step and pays it at
// "collect", each pair as its flight lands. Added as "LayerAwesome".

#include "src/core/GameItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <vector>

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class FarmLayerRewardPreview : public eng::Node
{
public:
    static constexpr int kSlots = 12;

    static FarmLayerRewardPreview* create();
    bool init() override;
    ~FarmLayerRewardPreview() override;
    const char* typeName() const override { return "FarmLayerRewardPreview"; }

    /// "n" + "min" for the timed items, coins with thousands separators, "x" + n otherwise.
    static void formatRewardCount(eng::ui::Text* label, GameItem item, int count);
    /// Where slot j of k sits.
    static eng::Vec2 slotPosition(int j, int k);

    eng::ui::Button* collectButton() const { return collect_; }
    /// The shown pairs, (GameItem, count) each.
    const std::vector<std::pair<int, int>>& pairs() const { return pairs_; }
    eng::Node* slot(int j) const { return j >= 0 && j < int(slots_.size()) ? slots_[size_t(j)] : nullptr; }

private:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void collect();

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* collect_ = nullptr;
    std::vector<std::pair<int, int>> pairs_;
    std::vector<eng::Node*> slots_;
    std::vector<eng::Node*> icons_;
    std::vector<eng::ui::Text*> labels_;
    bool collected_ = false;
};
