#pragma once
// What a node can draw into a picture: a small abstract surface the nodes paint on (Node::paint)
// without knowing how it is drawn. Coordinates are the node's own space, y up; the walk sets each
// node's world transform, look and clips before its paint (see DrawWalk.h). The cairo surface of
// engine/picture is the one implementation; tests may record the calls.

#include "engine/base/Math.h"
#include "engine/scene/Transform.h"

#include <string_view>

namespace eng
{

struct SpriteFrame;

class PictureSurface
{
public:
    virtual ~PictureSurface() = default;

    /// World space from the node space of the draws that follow.
    virtual void setTransform(const Transform& nodeToWorld) = 0;
    /// The transform last set (a node that paints others in its own space starts from it).
    virtual Transform transform() const = 0;
    /// The painted node's displayed opacity and colour: every colour drawn after it is multiplied
    /// by them (a white fill shows the node's own colour).
    virtual void setLook(uint8_t opacity, Color3B color) = 0;
    /// Draws that follow are desaturated (a sprite's grey shader).
    virtual void setGrey(bool grey) = 0;

    virtual void fillRect(const Rect& rect, Color4B color) = 0;
    /// A one-pixel outline just inside the rectangle.
    virtual void strokeRect(const Rect& rect, Color4B color) = 0;
    /// The frame's picture stretched over the rectangle, mirrored inside it by the flips; a frame
    /// whose texture cannot be drawn (none, missing, not a PNG) draws a named stand-in box.
    virtual void drawFrame(const SpriteFrame& frame, const Rect& rect, bool flipX, bool flipY) = 0;
    /// One line of text at a font size, vertically centred in the box and scaled on x to the box's
    /// width (the engine's fixed metrics decided that width).
    virtual void drawText(std::string_view text, const Rect& box, float fontSize, Color4B color) = 0;
    /// The outline of drawText's glyphs, a line of the width (points) centred on their edges;
    /// drawn before the text, it shows as an outline or, faint and wide, as a glow.
    virtual void strokeText(std::string_view text, const Rect& box, float fontSize, Color4B color, float width) = 0;
    /// A filled circle sector; degrees clockwise from twelve o'clock.
    virtual void fillSector(Vec2 centre, float radius, float fromDegrees, float sweepDegrees, Color4B color) = 0;

    /// Limits the draws that follow to the rectangle (in the current node space) until the
    /// matching popClip; nested clips intersect.
    virtual void pushClip(const Rect& rect) = 0;
    /// The same with a circle sector (degrees clockwise from twelve o'clock) as the clip.
    virtual void pushSectorClip(Vec2 centre, float radius, float fromDegrees, float sweepDegrees) = 0;
    virtual void popClip() = 0;
};

/// The stand-in of a node whose contents are not drawn (particles, skeletons, 3D models): a small
/// cross-hair box at a point of the node (its anchor point) and the first words of a description
/// (its describe()) beside it.
void paintMarker(PictureSurface& surface, Vec2 at, std::string_view description);
/// The size of the stand-in box of art that is not drawn, the size of a missing picture.
constexpr Size kStandInBoxSize{64, 64};
/// The stand-in box of art that is not drawn (a skeleton, a particle system): a translucent box
/// centred on `at`, tinted by the file name so different files tell apart, with no text.
void paintStandInBox(PictureSurface& surface, Vec2 at, Size size, std::string_view file);

} // namespace eng
