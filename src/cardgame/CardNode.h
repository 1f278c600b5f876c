#pragma once
// The engine node of one card of the card table: its look built from a layout, the still faces
// and turning animations of the card timeline, and the tap passed to the card table. The card's
// record and the table's state on it live in the table's model; the node shows them.

#include "engine/scene/Node.h"
#include "src/cardgame/CardTableModel.h"

namespace eng
{
class Sprite;
}
namespace eng::ui
{
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerCardTable;

/// The face state shown as a still frame of the card timeline.
enum class ShowType
{
    FaceUp = 0,
    FaceDown = 1,
    InStock = 2,
};

/// The turning animations of the card timeline.
enum class CardAnimation
{
    TurnUp = 0,
    TurnDown = 1,
    DrawToWaste = 2,
    BackToStock = 3,
    DealToStock = 4,
    WinCollapse = 5,
};

class CardNode : public eng::Node
{
public:
    bool init() override;
    const char* typeName() const override { return "CardNode"; }

    /// Binds the node to its card in the table's model.
    void bind(LayerCardTable* table, CardRef ref);
    CardRef ref() const { return ref_; }
    /// The card as the table's model holds it.
    const TableCard& model() const;

    virtual void buildView() {}
    /// Brings the look in line with the card's record.
    virtual void updateView();
    /// Turns the card face up when it is free.
    virtual void turnUpIfFree();

    void show(ShowType type);
    void playAnimation(CardAnimation animation);
    /// The frame the card timeline shows or reached last; -1 before any.
    int shownFrame() const { return frame_; }
    /// The touch widget of the look; taps on it reach the card table.
    eng::ui::Widget* touchWidget() const { return touch_; }
    void setTouchOn(bool on);

    static std::string typeSpriteName(int suit);
    static std::string rankSpriteName(int suit, int rank);

protected:
    void onCardTouch(eng::ui::TouchEvent event);
    void buildBase(const std::string& layout);

    LayerCardTable* table_ = nullptr;
    CardRef ref_ = kNoCard;
    eng::Node* root_ = nullptr;
    eng::Node* panel_ = nullptr;
    eng::Sprite* face_ = nullptr;
    eng::Sprite* back_ = nullptr;
    eng::ui::Widget* touch_ = nullptr;
    eng::ui::Timeline* timeline_ = nullptr;
    int frame_ = -1;
};
