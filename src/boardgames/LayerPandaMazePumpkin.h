#pragma once
// The panda maze's pumpkin-opening layer: each opening spends one unit of pumpkin energy and pays
// three drawn rewards (harvest, coins or a booster); tag 1 opens again, tag 0 opens and closes.

#include "src/boardgames/PandaMazePopup.h"
#include "src/core/GameItem.h"

#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class Text;
} // namespace eng::ui

class LayerPandaMazePumpkin : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerPandaMazePumpkin";
    static constexpr const char* kRootName = "PandaMazePumpkinRoot";
    static constexpr int kTagClose = 0;
    static constexpr int kTagAgain = 1;

    static LayerPandaMazePumpkin* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazePumpkin"; }

    /// Draws a new set of three rewards and sets the buttons for the energy left.
    void updateView();
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    Item reward(int slot) const { return slot >= 0 && slot < 3 ? rewards_[size_t(slot)] : Item{}; }
    eng::ui::Button* button(int tag) const { return tag == kTagAgain ? again_ : tag == kTagClose ? close_ : nullptr; }
    eng::ui::Text* countLabel(int slot) const { return slot >= 0 && slot < 3 ? slots_[size_t(slot)].label : nullptr; }

private:
    void close();

    struct Slot
    {
        eng::Node* node = nullptr;
        eng::Node* holder = nullptr;
        eng::ui::Text* label = nullptr;
    };
    MazePopupParts parts_;
    std::array<Slot, 3> slots_{};
    std::array<Item, 3> rewards_{};
    eng::ui::Button* again_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::Node* particles_ = nullptr;
    bool closing_ = false;
};
