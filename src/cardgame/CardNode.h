#pragma once
// The engine node of one card of the card table: its look built from a layout, the still faces
// and turning animations of the card timeline, and the tap passed to the card table. The card's
// record and the table's state on it live in the table's model; the node shows them.

#include "engine/scene/Node.h"
#include "src/cardgame/CardTableModel.h"

#include <array>
#include <string>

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

    /// The feature counters' overlays, in their refresh order; each exists while its counter does.
    enum class Overlay
    {
        Sandglass,
        Flake,
        Ice,
        Timer,
        Leaves,
        TwoFaces,
        Robot,
        Count,
    };
    /// The overlay node, null while its counter is 0.
    eng::Node* overlay(Overlay which) const { return overlays_[static_cast<size_t>(which)]; }
    /// The first positive robot count seen, to which the robot returns when it fires.
    int robotStart() const { return robotStart_; }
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

private:
    /// Makes, refreshes or removes one overlay by whether its counter is positive.
    void syncOverlay(Overlay which, bool shown, int layoutEntry, int nameEntry, eng::Node* attachTo);
    void refreshOverlay(Overlay which);

    std::array<eng::Ptr<eng::Node>, static_cast<size_t>(Overlay::Count)> overlays_{};
    int robotStart_ = 0;
};
