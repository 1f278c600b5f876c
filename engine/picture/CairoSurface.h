#pragma once
// The picture surface on a cairo context: world space (y up) of a view rectangle mapped onto the
// context's pixels (y down), one flip. Textures are PNG files read through Resources and kept for
// the process; frames without a readable texture draw as a stand-in box coloured by their name.

#include "engine/scene/PictureSurface.h"

#include <cairo.h>

#include <string>

namespace eng::picture
{

class CairoSurface final : public PictureSurface
{
public:
    /// Draws on cr (not owned), which covers pixels; view is the world rectangle it shows.
    CairoSurface(cairo_t* cr, Size pixels, Rect view);
    ~CairoSurface() override;

    void setTransform(const Transform& nodeToWorld) override;
    Transform transform() const override { return nodeToWorld_; }
    void setLook(uint8_t opacity, Color3B color) override;
    void setGrey(bool grey) override { grey_ = grey; }
    void fillRect(const Rect& rect, Color4B color) override;
    void strokeRect(const Rect& rect, Color4B color) override;
    void drawFrame(const SpriteFrame& frame, const Rect& rect, bool flipX, bool flipY) override;
    void drawText(std::string_view text, const Rect& box, float fontSize, Color4B color) override;
    void strokeText(std::string_view text, const Rect& box, float fontSize, Color4B color, float width) override;
    void fillSector(Vec2 centre, float radius, float fromDegrees, float sweepDegrees, Color4B color) override;
    void pushClip(const Rect& rect) override;
    void pushSectorClip(Vec2 centre, float radius, float fromDegrees, float sweepDegrees) override;
    void popClip() override;

    /// The colour as drawn: multiplied by the look, desaturated when grey; components 0..1.
    struct Rgba
    {
        double r, g, b, a;
    };
    Rgba shade(Color4B color) const;

private:
    /// Saves the context and sets the node's matrix; false (nothing saved) when it cannot draw.
    bool begin();
    void end() { cairo_restore(cr_); }
    void setSource(Color4B color);
    void drawTexture(cairo_surface_t* texture, const SpriteFrame& frame, const Rect& rect, bool flipX, bool flipY);
    void drawStandIn(const SpriteFrame& frame, const Rect& rect, bool flipX, bool flipY);
    /// A line of text with its baseline at (x, baseline) in node space, scaled on x by stretch;
    /// filled, or with strokeWidth > 0 its outline stroked that wide (node points).
    void showText(std::string_view text, double x, double baseline, double fontSize, double stretch,
                  double strokeWidth = 0);
    /// Where drawText puts a line: its baseline and its stretch; false when nothing shows.
    bool placeLine(const std::string& text, const Rect& box, float fontSize, double& baseline, double& stretch);
    void sectorPath(Vec2 centre, float radius, float fromDegrees, float sweepDegrees);

    cairo_t* cr_;
    cairo_matrix_t view_{};   // pixels from world
    cairo_matrix_t matrix_{}; // pixels from node
    Transform nodeToWorld_;
    bool drawable_ = false;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool grey_ = false;
    int clips_ = 0;
};

} // namespace eng::picture
