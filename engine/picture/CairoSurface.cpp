/*
 * Draws rectangles, sprite frames, text and sectors given in node space onto a cairo context.
 * setTransform and setLook only store state; each later draw reads it, so they must come before
 * the shapes they are meant for. A draw is bracketed by begin and end, which save and restore the
 * context, while a clip is a save that stays open until popClip and so spans many draws. Frames go
 * to drawTexture when the cache yields a texture and to drawStandIn otherwise. Text is cleaned,
 * measured by placeLine and then drawn by showText, so the measured bytes are the drawn ones.
 */
#include "engine/picture/CairoSurface.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/picture/Picture.h"
#include "engine/picture/PictureCache.h"
#include "engine/scene/FrameAtlas.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace eng::picture
{
namespace
{

// The stand-in box's caption: its size in pixels at most, and its padding from the top-left.
constexpr double kCaptionPixels = 11;
constexpr double kCaptionPad = 2;

double unit(uint8_t v)
{
    return double(v) / 255.0;
}

// "ui/shop/coin" gives "coin"; a name ending in a slash gives an empty view, for which drawStandIn
// writes no caption. The result points into name and must not outlive it.
std::string_view lastPart(std::string_view name)
{
    const size_t slash = name.find_last_of('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

/// cairo refuses invalid UTF-8 by failing the whole context: bytes that do not decode become
/// U+FFFD, control characters are dropped (labels measure them as nothing), a tab is a space.
std::string cleanUtf8(std::string_view text)
{
    // NUL is among the dropped control characters, so the c_str() calls in placeLine and showText
    // reach the whole text instead of stopping at an embedded zero.
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        const auto b0 = uint8_t(text[i]);
        if (b0 < 0x80)
        {
            if (b0 == '\t')
                out += ' ';
            else if (b0 >= 0x20 && b0 != 0x7F)
                out += char(b0);
            ++i;
            continue;
        }
        const size_t len = decodeUtf8At(text, i).length;
        if (len == 0)
        {
            // One replacement per undecodable byte, then on by one byte: the loop always advances,
            // and decoding picks up again at the next byte.
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        out.append(text.substr(i, len));
        i += len;
    }
    return out;
}

} // namespace

CairoSurface::CairoSurface(cairo_t* cr, Size pixels, Rect view) : cr_(cr)
{
    // With a 480×320 view at the origin on 960×640 pixels both scales are 2, and world (10, 300)
    // lands on pixel (20, 640 - 600 = 40).
    const double sx = double(pixels.width) / double(view.size.width);
    const double sy = double(pixels.height) / double(view.size.height);
    // Pixel x from world x; pixel rows run down from the view's top edge.
    cairo_matrix_init(&view_, sx, 0, 0, -sy, -double(view.origin.x) * sx, double(view.maxY()) * sy);
    matrix_ = view_;
    drawable_ = true;
}

CairoSurface::~CairoSurface()
{
    // The context belongs to the caller: clips still open are undone here so that its saves and
    // restores balance.
    while (clips_ > 0)
        popClip();
}

void CairoSurface::setTransform(const Transform& t)
{
    nodeToWorld_ = t;
    cairo_matrix_t node;
    cairo_matrix_init(&node, t.a, t.b, t.c, t.d, t.tx, t.ty);
    // cairo applies the first operand first: node to world, then world to pixels. Swapped, the
    // node's translation would be taken as pixels.
    cairo_matrix_multiply(&matrix_, &node, &view_);
    const double det = matrix_.xx * matrix_.yy - matrix_.xy * matrix_.yx;
    // cairo puts the whole context in an error state on a matrix it cannot invert.
    drawable_ = std::isfinite(det) && std::fabs(det) > 1e-12 && std::isfinite(matrix_.x0) && std::isfinite(matrix_.y0);
}

void CairoSurface::setLook(uint8_t opacity, Color3B color)
{
    opacity_ = opacity;
    color_ = color;
}

// The tint comes before the grey, so a tint changes the brightness of the grey: white tinted pure
// red becomes 0.299 on all three channels.
CairoSurface::Rgba CairoSurface::shade(Color4B c) const
{
    Rgba out{unit(c.r) * unit(color_.r), unit(c.g) * unit(color_.g), unit(c.b) * unit(color_.b),
             unit(c.a) * unit(opacity_)};
    if (grey_)
    {
        const double luma = 0.299 * out.r + 0.587 * out.g + 0.114 * out.b;
        out.r = out.g = out.b = luma;
    }
    return out;
}

// Each true result needs exactly one end(). On false nothing was saved, and calling end() would
// undo a save made by someone else, such as an open clip.
bool CairoSurface::begin()
{
    if (!drawable_)
        return false;
    cairo_save(cr_);
    cairo_set_matrix(cr_, &matrix_);
    return true;
}

void CairoSurface::setSource(Color4B color)
{
    const Rgba c = shade(color);
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
}

void CairoSurface::fillRect(const Rect& rect, Color4B color)
{
    // begin() is tested last because it saves the context: a rectangle refused for its size then
    // leaves nothing to restore.
    if (rect.size.width <= 0 || rect.size.height <= 0 || !begin())
        return;
    cairo_rectangle(cr_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    setSource(color);
    cairo_fill(cr_);
    end();
}

void CairoSurface::strokeRect(const Rect& rect, Color4B color)
{
    if (rect.size.width <= 0 || rect.size.height <= 0 || !begin())
        return;
    // Half a pixel inside on each axis, so the one-pixel line lies within the rectangle.
    const double insetX = 0.5 / std::hypot(matrix_.xx, matrix_.yx);
    // The hypot is the length in pixels of one node unit along that axis, rotation included: at 2
    // pixels per unit the inset is 0.25 units.
    const double insetY = 0.5 / std::hypot(matrix_.xy, matrix_.yy);
    const double w = rect.size.width - 2 * insetX;
    const double h = rect.size.height - 2 * insetY;
    setSource(color);
    // The box is at most one pixel across on some axis, with no room for an inset line, so it is
    // filled whole.
    if (w <= 0 || h <= 0)
    {
        cairo_rectangle(cr_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
        cairo_fill(cr_);
        end();
        return;
    }
    cairo_rectangle(cr_, rect.origin.x + insetX, rect.origin.y + insetY, w, h);
    cairo_identity_matrix(cr_); // the path is kept in pixels: the line is one pixel wide
    cairo_set_line_width(cr_, 1);
    cairo_stroke(cr_);
    end();
}

void CairoSurface::drawFrame(const SpriteFrame& frame, const Rect& rect, bool flipX, bool flipY)
{
    if (rect.size.width <= 0 || rect.size.height <= 0 || !drawable_)
        return;
    cairo_surface_t* texture =
        frame.missing || frame.texture.empty() ? nullptr : PictureCache::instance().texture(frame.texture);
    if (texture)
        drawTexture(texture, frame, rect, flipX, flipY);
    else
        drawStandIn(frame, rect, flipX, flipY);
}

void CairoSurface::drawTexture(cairo_surface_t* texture, const SpriteFrame& frame, const Rect& rect, bool flipX,
                               bool flipY)
{
    const double texW = cairo_image_surface_get_width(texture);
    const double texH = cairo_image_surface_get_height(texture);
    // The shown picture: the frame's rectangle, or the whole texture for a loose picture.
    double srcX = frame.rect.origin.x, srcY = frame.rect.origin.y;
    double shownW = frame.rect.size.width, shownH = frame.rect.size.height;
    if (shownW <= 0 || shownH <= 0)
    {
        srcX = srcY = 0;
        shownW = texW;
        shownH = texH;
    }
    // Rotated frames give their rectangle's size as shown, not as stored: one shown 30×40 occupies
    // 40×30 pixels in the texture.
    const double storedW = frame.rotated ? shownH : shownW;
    const double storedH = frame.rotated ? shownW : shownH;
    // A trimmed frame (smaller than its size) keeps its share of the box, centred.
    double boxW = rect.size.width, boxH = rect.size.height;
    if (frame.size.width > 0 && frame.size.height > 0)
    {
        // A frame of size 100×100 whose shown part is 80×50, drawn into a 200×200 rectangle, gets
        // a 160×100 box. The cap at 1 keeps a picture larger than its stated size inside the
        // rectangle.
        boxW *= std::min(1.0, shownW / double(frame.size.width));
        boxH *= std::min(1.0, shownH / double(frame.size.height));
    }
    const double boxX = rect.midX() - boxW / 2, boxY = rect.midY() - boxH / 2;
    if (!begin())
        return;
    cairo_rectangle(cr_, boxX, boxY, boxW, boxH);
    cairo_clip(cr_);
    // Node space from the shown picture's pixels (rows down), mirrored by the flips.
    cairo_translate(cr_, flipX ? boxX + boxW : boxX, flipY ? boxY : boxY + boxH);
    // Texture rows run down and node y runs up, so the unflipped case has the negative y scale and
    // starts at the box's top. A flip starts at the opposite edge and changes the sign.
    cairo_scale(cr_, (flipX ? -boxW : boxW) / shownW, (flipY ? boxH : -boxH) / shownH);
    if (frame.rotated)
    {
        // Stored turned a quarter clockwise: shown (s, t) is stored (shownH - t, s).
        cairo_matrix_t turn;
        // This maps stored (x, y) to shown (y, shownH - x), the inverse of the relation above. For
        // a frame shown 30×40, the stored corner (0, 0) is shown at (0, 40), the bottom left.
        cairo_matrix_init(&turn, 0, -1, 1, 0, 0, shownH);
        cairo_transform(cr_, &turn);
    }
    const auto paintTexture = [&]
    {
        // The offset brings the frame's corner in the texture to the origin. Padding repeats the
        // texture's border pixels, so a scaled picture that reaches the border does not fade into
        // transparency there.
        cairo_set_source_surface(cr_, texture, -srcX, -srcY);
        cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
        cairo_rectangle(cr_, 0, 0, storedW, storedH);
        cairo_fill(cr_);
    };
    const bool tinted = color_ != Color3B::white();
    if (!tinted && !grey_)
    {
        // The picture is composed in a group of its own, and the opacity is then applied once to
        // the result.
        cairo_push_group(cr_);
        paintTexture();
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, unit(opacity_));
        end();
        return;
    }
    // Tint and grey act on the colour only: the texture's own alpha is put back at the end.
    cairo_push_group(cr_);
    paintTexture();
    if (tinted)
    {
        cairo_set_operator(cr_, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(cr_, unit(color_.r), unit(color_.g), unit(color_.b));
        cairo_paint(cr_);
    }
    if (grey_)
    {
        // This operator takes only the saturation from the source, and a grey has none; where the
        // picture is opaque its luminosity stays.
        cairo_set_operator(cr_, CAIRO_OPERATOR_HSL_SATURATION);
        cairo_set_source_rgb(cr_, 0.5, 0.5, 0.5);
        cairo_paint(cr_);
    }
    // Painting an opaque colour over the group also covered the places where the texture is empty.
    // Keeping the group only where the texture has alpha empties them again.
    cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_IN);
    paintTexture();
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, unit(opacity_));
    end();
}

void CairoSurface::drawStandIn(const SpriteFrame& frame, const Rect& rect, bool flipX, bool flipY)
{
    if (!begin())
        return;
    const Color4B fill = standInColour(frame.name);
    cairo_rectangle(cr_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_clip(cr_);
    setSource(fill);
    const AlphaMask* mask = frame.mask.get();
    if (mask && mask->width > 0 && mask->height > 0 && mask->alpha.size() >= size_t(mask->width) * size_t(mask->height))
    {
        cairo_surface_t* alpha = cairo_image_surface_create(CAIRO_FORMAT_A8, mask->width, mask->height);
        const int stride = cairo_image_surface_get_stride(alpha);
        cairo_surface_flush(alpha);
        unsigned char* rows = cairo_image_surface_get_data(alpha);
        // Copied row by row because cairo's stride may be wider than the mask. Writing straight
        // into the pixels needs the flush before and the mark_dirty after.
        for (int row = 0; row < mask->height; ++row)
            std::copy_n(&mask->alpha[size_t(row) * size_t(mask->width)], mask->width, rows + row * stride);
        cairo_surface_mark_dirty(alpha);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(alpha);
        // Mask cells from node space: columns left to right, rows from the top (flips mirror).
        const double cx = double(mask->width) / rect.size.width, cy = double(mask->height) / rect.size.height;
        cairo_matrix_t cells;
        // A pattern matrix goes from node space to mask cells. For a 4×2 mask on a 40×20 rectangle
        // at (10, 10), the point (15, 28) falls at (0.5, 0.2), the top-left cell; with flipX its
        // column becomes 3.5.
        cairo_matrix_init(&cells, flipX ? -cx : cx, 0, 0, flipY ? cy : -cy,
                          flipX ? rect.maxX() * cx : -rect.origin.x * cx,
                          flipY ? -rect.origin.y * cy : rect.maxY() * cy);
        cairo_pattern_set_matrix(pattern, &cells);
        // Nearest keeps the cells hard-edged instead of blending neighbours.
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        cairo_mask(cr_, pattern);
        cairo_pattern_destroy(pattern);
        cairo_surface_destroy(alpha);
    }
    else
    {
        cairo_paint(cr_);
    }
    end();
    strokeRect(rect, {Color4B{uint8_t(fill.r / 2), uint8_t(fill.g / 2), uint8_t(fill.b / 2), 255}});

    // The name's last part, upright and unscaled on x, at the top-left inside the box.
    const std::string_view caption = lastPart(frame.name);
    if (caption.empty() || !PictureCache::instance().fontFace())
        return;
    const double pixelsPerY = std::hypot(matrix_.xy, matrix_.yy);
    const double pixelsPerX = std::hypot(matrix_.xx, matrix_.yx);
    // Eleven pixels turned into node units, but at most 60% of the box: at 2 pixels per unit that
    // is 5.5 units, and in a box 8 high it is 4.8.
    const double size = std::min(kCaptionPixels / pixelsPerY, double(rect.size.height) * 0.6);
    const double luma = 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b;
    // A fill of (200, 150, 50) has a luma of about 154 and takes black ink. The choice uses the
    // fill before the look, which then shades fill and ink alike.
    const Color4B ink = luma > 140 ? Color4B{0, 0, 0, 255} : Color4B{255, 255, 255, 255};
    pushClip(rect);
    setSource(ink);
    showText(caption, rect.origin.x + kCaptionPad / pixelsPerX, rect.maxY() - kCaptionPad / pixelsPerY - size * 0.8,
             size, 1.0);
    popClip();
}

// Uses whatever source the context holds, so callers call setSource first; begin's save carries
// that colour in.
void CairoSurface::showText(std::string_view text, double x, double baseline, double fontSize, double stretch,
                            double strokeWidth)
{
    cairo_font_face_t* face = PictureCache::instance().fontFace();
    if (!face || !begin())
        return;
    const std::string clean = cleanUtf8(text);
    cairo_set_font_face(cr_, face);
    cairo_set_font_options(cr_, PictureCache::instance().fontOptions());
    cairo_set_font_size(cr_, fontSize);
    cairo_translate(cr_, x, baseline);
    cairo_scale(cr_, stretch, -1); // glyphs are drawn with y down
    cairo_move_to(cr_, 0, 0);
    if (strokeWidth > 0)
    {
        cairo_text_path(cr_, clean.c_str());
        // cairo keeps the path in pixels once it is built, so changing the matrix now affects only
        // the pen. Under the stretched matrix, upright strokes would come out wider or narrower
        // than level ones.
        cairo_set_matrix(cr_, &matrix_); // the width in node points, not stretched
        cairo_set_line_width(cr_, strokeWidth);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr_);
    }
    else
    {
        cairo_show_text(cr_, clean.c_str());
    }
    end();
}

bool CairoSurface::placeLine(const std::string& clean, const Rect& box, float fontSize, double& baseline,
                             double& stretch)
{
    cairo_font_face_t* face = PictureCache::instance().fontFace();
    if (!face || !begin())
        return false;
    cairo_set_font_face(cr_, face);
    cairo_set_font_options(cr_, PictureCache::instance().fontOptions());
    cairo_set_font_size(cr_, fontSize);
    cairo_font_extents_t font;
    cairo_font_extents(cr_, &font);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, clean.c_str(), &extents);
    end();
    // Text that cleaned down to nothing has no advance. Stopping here avoids dividing by zero
    // below, and the negated test also catches NaN.
    if (!(extents.x_advance > 0))
        return false;
    // The font's line (ascent + descent) centred in the box; the width is the label's.
    baseline = box.origin.y + (box.size.height - (font.ascent + font.descent)) / 2 + font.descent;
    // In a box 30 high at y 10, an ascent of 16 and a descent of 4 put the baseline at 10 + 5 + 4
    // = 19, so the line spans 15 to 35. A box 100 wide and an advance of 80 give a stretch of
    // 1.25.
    stretch = box.size.width / extents.x_advance;
    return true;
}

void CairoSurface::drawText(std::string_view text, const Rect& box, float fontSize, Color4B color)
{
    if (text.empty() || box.size.width <= 0 || box.size.height <= 0 || !(fontSize > 0) || !drawable_)
        return;
    // Without a font the box's outline stands for the text; strokeText draws nothing in that case,
    // so a label with both does not get two outlines.
    if (!PictureCache::instance().fontFace())
    {
        strokeRect(box, color);
        return;
    }
    const std::string clean = cleanUtf8(text);
    double baseline = 0, stretch = 1;
    if (!placeLine(clean, box, fontSize, baseline, stretch))
        return;
    setSource(color);
    showText(clean, box.origin.x, baseline, fontSize, stretch);
}

void CairoSurface::strokeText(std::string_view text, const Rect& box, float fontSize, Color4B color, float width)
{
    if (text.empty() || box.size.width <= 0 || box.size.height <= 0 || !(fontSize > 0) || !(width > 0) || !drawable_ ||
        !PictureCache::instance().fontFace())
        return;
    const std::string clean = cleanUtf8(text);
    double baseline = 0, stretch = 1;
    if (!placeLine(clean, box, fontSize, baseline, stretch))
        return;
    setSource(color);
    showText(clean, box.origin.x, baseline, fontSize, stretch, width);
}

void CairoSurface::sectorPath(Vec2 centre, float radius, float fromDegrees, float sweepDegrees)
{
    // A full turn is a plain circle: going through the centre would add two needless edges.
    if (sweepDegrees >= 360)
    {
        cairo_arc(cr_, centre.x, centre.y, radius, 0, 2 * double(kPi));
        return;
    }
    // Clockwise from twelve o'clock in y-up space is a decreasing angle from +x.
    const double start = degToRad(90 - fromDegrees);
    // From 0 with a sweep of 90 the arc runs from 90° down to 0°, twelve to three o'clock. The arc
    // joins itself to the centre point, and closing the path adds the second straight edge.
    cairo_move_to(cr_, centre.x, centre.y);
    cairo_arc_negative(cr_, centre.x, centre.y, radius, start, start - degToRad(sweepDegrees));
    cairo_close_path(cr_);
}

void CairoSurface::fillSector(Vec2 centre, float radius, float fromDegrees, float sweepDegrees, Color4B color)
{
    if (!(radius > 0) || !(sweepDegrees > 0) || !begin())
        return;
    setSource(color);
    sectorPath(centre, radius, fromDegrees, sweepDegrees);
    cairo_fill(cr_);
    end();
}

void CairoSurface::pushSectorClip(Vec2 centre, float radius, float fromDegrees, float sweepDegrees)
{
    // Saved directly and not through begin(), which saves nothing when the node cannot be drawn:
    // the caller's popClip must find a matching save in either case.
    cairo_save(cr_);
    ++clips_;
    // The path is not part of cairo's saved state, and drawn text leaves a current point behind;
    // without this the clip could include leftovers.
    cairo_new_path(cr_);
    if (drawable_ && radius > 0 && sweepDegrees > 0)
    {
        cairo_set_matrix(cr_, &matrix_);
        sectorPath(centre, radius, fromDegrees, sweepDegrees);
    }
    cairo_clip(cr_); // an empty path: nothing shows
}

void CairoSurface::pushClip(const Rect& rect)
{
    cairo_save(cr_);
    ++clips_;
    cairo_new_path(cr_);
    if (drawable_)
    {
        cairo_set_matrix(cr_, &matrix_);
        // cairo accepts negative sizes and would extend the rectangle the other way; clamped to
        // zero it has no area and hides everything.
        cairo_rectangle(cr_, rect.origin.x, rect.origin.y, std::max(0.0f, rect.size.width),
                        std::max(0.0f, rect.size.height));
    }
    // An empty path clips everything away: a clip that cannot be placed shows nothing.
    cairo_clip(cr_);
}

// Clips end in the reverse order of their pushes, and each narrows the one before. Only the
// context's state comes back: the transform, look and grey set meanwhile are members and stay as
// they are.
void CairoSurface::popClip()
{
    // A pop without a push is ignored, since an unmatched cairo_restore puts the context in an
    // error state.
    if (clips_ == 0)
        return;
    --clips_;
    cairo_restore(cr_);
}

} // namespace eng::picture
