#pragma once
// A sprite frame shown as a ring that fills clockwise from twelve o'clock about a midpoint, set
// by percent (radial progress). Headless it keeps its frame, percent and midpoint; isShownAt
// tells which points of the frame the filled sector covers, for tests and pictures.

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace eng
{
class Sprite;
}

namespace eng::ui
{

class RingProgress : public Node
{
public:
    /// An empty ring (no frame) at 0 %.
    static RingProgress* create();
    static RingProgress* create(std::string_view frameName, float percent = 0);
    /// A ring of the sprite's frame in the sprite's place: the same parent, position, anchor,
    /// scale, local z and name; the sprite leaves its parent. Null (logged) for no sprite.
    static RingProgress* createInPlaceOf(Sprite* sprite, float percent = 0);
    bool init() override;
    const char* typeName() const override { return "RingProgress"; }
    /// frame="…" and the percent.
    std::string describe() const override;
    /// The frame cut to the filled sector.
    void paint(PictureSurface& surface) const override;

    /// Takes the frame's picture and size (a missing frame is logged once, default size).
    void setFrame(std::string_view frameName);
    const std::string& frameName() const { return frameName_; }
    /// 0..100; values outside are clamped and a non-number reads 0 (logged).
    void setPercent(float percent);
    float percent() const { return percent_; }
    /// The centre of the ring in unit coordinates of the frame (default 0.5, 0.5); clamped to
    /// 0..1, a non-finite one is refused (logged).
    void setMidpoint(Vec2 midpoint);
    Vec2 midpoint() const { return midpoint_; }
    /// Whether a point of the frame (node space) lies in the filled sector: clockwise from
    /// straight up through the midpoint, for percent × 3.6 degrees. Outside the frame: false.
    bool isShownAt(Vec2 nodePoint) const;

private:
    std::string frameName_;
    float percent_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
};

} // namespace eng::ui
