#pragma once
// Drawing nodes into an off-screen picture. Headless, a picture is the record of what was drawn:
// which nodes (by path), where, and enough of their look to read a pixel's alpha back.
// The target's space is world space: the picture's point (0, 0) is the world origin.

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transform.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng
{

class PictureSurface;
class Sprite;

/// One node drawn into a picture.
struct DrawnNode
{
    /// Names from the node's topmost ancestor down to it, '/'-separated (the scene not named).
    std::string path;
    std::string typeName;
    /// Its box in the picture's space.
    Rect box;
};

/// The result of one begin()…end() of a render target; sprites that show it keep it alive.
class RenderTexture : public RefCounted
{
public:
    static RenderTexture* create(Size size);
    bool init(Size size);

    Size size() const { return size_; }
    /// "rendertarget:<n>", unique per picture.
    const std::string& name() const { return name_; }
    const std::vector<DrawnNode>& drawn() const { return drawn_; }
    /// The alpha (0..255) at a point of the picture (y up): what the drawn sprites' masks (255 for
    /// a sprite without one) and colour layers cover there, composited in draw order with their
    /// opacity; 0 where nothing was drawn and outside the picture.
    uint8_t alphaAt(Vec2 point) const;
    /// The alpha of the pixel (column, row from the top), sampled at its centre.
    uint8_t imageAlpha(int column, int rowFromTop) const;
    /// Paints the recorded sprites, colour layers and texts again, each with its look as it was
    /// drawn, in the surface's current space through `fromPicture` (node space from the picture's
    /// space).
    void paint(PictureSurface& surface, const Transform& fromPicture) const;
    /// Where the picture shows something: the box of each drawn colour layer and of each sprite
    /// with a frame or a picture (opacity above 0), in the picture's space, in draw order.
    std::vector<Rect> shownBoxes() const;

    /// Records a node and the look needed for alphaAt (RenderTarget::visit calls it).
    void record(const Node* node, const Transform& world);

private:
    struct Cover
    {
        Transform toNode;
        Size size;
        Ptr<Sprite> look; // a detached copy of a drawn sprite; null for a solid box
        uint8_t opacity = 255;
    };
    /// What paint() draws again, in draw order: a detached copy of a drawn sprite or text, or a
    /// colour layer's box (no look).
    struct Shown
    {
        Transform world;
        Size size;
        Ptr<Node> look;
        uint8_t opacity = 255;
        Color3B color;
    };
    Size size_;
    std::string name_;
    std::vector<DrawnNode> drawn_;
    std::vector<Cover> covers_;
    std::vector<Shown> shown_;
};

class RenderTarget : public Node
{
public:
    static RenderTarget* create(int width, int height);
    using Node::init;
    bool init(int width, int height);

    const char* typeName() const override { return "RenderTarget"; }
    std::string describe() const override;

    /// Starts a fresh picture; sprites made from the previous one keep showing it.
    void begin();
    /// Draws the node and its visible subtree at their world places: by global z first, then in
    /// tree order (children by local z, negative z before their parent). Only between begin()
    /// and end(); otherwise logged and ignored.
    void visit(Node* node);
    /// The same with the given transform in place of the node's parents' (identity: the node's
    /// position is taken in the picture's space, as when a sprite is drawn centred into it).
    void visit(Node* node, const Transform& parentTransform);
    void end();
    /// Drops what was drawn: a fresh, transparent picture (sprites made before keep theirs).
    void clear();
    bool isDrawing() const { return drawing_; }

    /// The last picture begun (an empty one before the first begin()).
    RenderTexture* texture() const { return texture_.get(); }
    /// A sprite showing the picture upright: the picture is stored bottom-up, so the sprite is
    /// flipped on Y. Its content size is the target's size, its anchor the centre.
    Sprite* makeSprite() const;
    uint8_t alphaAt(Vec2 point) const { return texture_->alphaAt(point); }
    /// The alpha of a pixel of the picture read back as an image: rows from the top.
    uint8_t imageAlpha(int column, int rowFromTop) const { return texture_->imageAlpha(column, rowFromTop); }
    const std::vector<DrawnNode>& drawn() const { return texture_->drawn(); }
    /// The paths of the drawn nodes, in draw order.
    std::vector<std::string> drawnPaths() const;

private:
    Ptr<RenderTexture> texture_;
    bool drawing_ = false;
};

} // namespace eng
