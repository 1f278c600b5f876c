#pragma once
// One pre-level booster slot of the level-start popup (GameItem 3..6): the count owned, the coin
// price when none is owned, the check mark when chosen, the unlimited window's time left, or the
// lock below the booster's unlock level. A tap toggles the choice or buys one and chooses it.

#include "engine/scene/Node.h"
#include "src/core/GameItem.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeBoosterButton : public eng::Node
{
public:
    static NodeBoosterButton* create(GameItem booster);
    using eng::Node::init;
    bool init(GameItem booster);
    const char* typeName() const override { return "NodeBoosterButton"; }

    /// Builds the slot on the placeholder node and adds itself to it; popup is the owner.
    void setNodes(eng::Node* placeholder, eng::Node* popup);
    /// The booster guide's live copy of the booster's slot: built on look, owned by owner,
    /// taking no taps.
    static void addGuideCopy(GameItem booster, eng::Node* look, eng::Node* owner);
    void updateView();
    void onTap(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    /// Spends one of the booster unless its unlimited window runs or none is owned.
    static void consume(GameItem booster);
    /// The choice flag of a booster 3..6 (LayerPlayLevel::isSelect); false for any other item.
    static bool isSelected(GameItem booster);
    static void setSelected(GameItem booster, bool selected);

    GameItem booster() const { return booster_; }
    eng::ui::Button* button() const { return button_; }

private:
    GameItem booster_ = GameItem::StartBooster1;
    eng::Node* popup_ = nullptr;
    eng::ui::Button* button_ = nullptr;
    eng::Node* lock_ = nullptr;
    eng::Node* check_ = nullptr;
    eng::ui::Text* count_ = nullptr;
    eng::ui::Text* price_ = nullptr;
    eng::ui::Text* unlimited_ = nullptr;
};
