#pragma once
// One tile of the magic pair board: it animates a slot of the level layout through the tile
// timeline (appear, turn face up, turn face down, matched) and passes its button's taps to the
// board.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace eng
{
class Sprite;
namespace ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class LayerMagicPairBoard;

class NodeMagicPairTile : public eng::Node
{
public:
    /// Kinds with a picture: 0..14.
    static constexpr int kKinds = 15;
    /// Seconds of the matched frames before the slot flies off, and of the flight.
    static constexpr float kMatchedSeconds = 0.3f;
    static constexpr float kFlightSeconds = 0.5f;

    static NodeMagicPairTile* create();
    const char* typeName() const override { return "NodeMagicPairTile"; }

    /// Binds the slot (its "TileButton" and the "Picture" inside it) and its timeline, held at
    /// frame 1 (hidden, face down).
    void setNodes(eng::Node* slot, LayerMagicPairBoard* board);
    /// The picture of the kind; a kind above 14 leaves the picture as it is.
    void updateView();
    void appear();
    void turnFaceUp();
    void turnFaceDown();
    /// The matched frames, then the slot jumps off to the side of dir (+1 right, -1 left),
    /// turning and fading, and is removed.
    void flyAway(int dir);
    void onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    /// The sprite frame of a kind's picture.
    static std::string pictureOf(int kind);

    int kind() const { return kind_; }
    void setKind(int kind) { kind_ = kind; }
    bool isFaceUp() const { return faceUp_ != 0; }
    eng::Node* slot() const { return slot_.get(); }
    eng::ui::Button* tileButton() const { return button_; }
    eng::Sprite* picture() const { return picture_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

private:
    eng::Ptr<eng::Node> slot_;
    eng::ui::Button* button_ = nullptr;
    eng::Sprite* picture_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    LayerMagicPairBoard* board_ = nullptr;
    int kind_ = 0;
    int faceUp_ = 0;
};
